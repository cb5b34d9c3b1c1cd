color §1§ = 1;
if ((%4%) != 0)
{
    if ((%5%) != "")
    {
        color §irradiance§ = 0;
        occlusion(%1%, %2%, %3%, "hitsides", "front", "falloff", %7%,
            "environmentmap", %5%, "environmentspace", "shader", "environmentcolor", §irradiance§,
            "maxdist", (%6%) == 0 ? 3 : (%6%), "coneangle", PI / 2);
        §1§ = (%4%) * (%8%) * §irradiance§;
    }
    else
    {
        float §occlusion§ = occlusion(%1%, %2%, %3%, "hitsides", "front", "falloff", %7%,
            "maxdist", (%6%) == 0 ? 3 : (%6%), "coneangle", PI / 2);
        §1§ = 1 - §occlusion§ * (%4%);
    }
}
