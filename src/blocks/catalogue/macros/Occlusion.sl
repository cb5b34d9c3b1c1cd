if ((%4%) != 0 && (%6%) != "")
{
    /* With a map the unoccluded part of the environment becomes light, and nothing is darkened. */
    color §irradiance§ = 0;
    if ((%5%) == 1 && (%7%) != "")
    {
        Cocc *= occlusion(%1%, %2%, 0, "pointbased", 1, "filename", %7%, "hitsides", %8%,
            "maxdist", (%9%) == 0 ? 1e15 : (%9%), "falloff", %10%, "falloffmode", 0, "samplebase", %11%,
            "clamp", 1, "maxsolidangle", %12%,
            "environmentmap", %6%, "environmentspace", "shader", "environmentcolor", §irradiance§);
    }
    else
    {
        Cocc *= occlusion(%1%, %2%, %3%, "hitsides", %8%,
            "environmentmap", %6%, "environmentspace", "shader", "environmentcolor", §irradiance§,
            "maxdist", (%9%) == 0 ? 3 : (%9%), "coneangle", %13%);
    }
    Cocc = 0;
    Cl += (%14%) * §irradiance§;
}
else if ((%4%) != 0)
{
    if ((%5%) == 1 && (%7%) != "")
    {
        Cocc *= occlusion(%1%, %2%, 0, "pointbased", 1, "filename", %7%, "hitsides", %8%,
            "maxdist", (%9%) == 0 ? 1e15 : (%9%), "falloff", %10%, "falloffmode", 0, "samplebase", %11%,
            "clamp", 1, "maxsolidangle", %12%);
    }
    else
    {
        Cocc *= occlusion(%1%, %2%, %3%, "hitsides", %8%, "maxdist", (%9%) == 0 ? 3 : (%9%), "coneangle", %13%);
    }
}
Cocc *= %4%;
