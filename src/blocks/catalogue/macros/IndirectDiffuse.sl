if ((%4%) != 0.0)
{
    color §weight§ = (%4%) * (%8%);
    if ((%5%) == 1 && (%7%) != "")
    {
        Cidiff += §weight§ * indirectdiffuse(%1%, %2%, 0, "pointbased", 1, "filename", %7%, "hitsides", %9%,
            "clamp", 1, "maxdist", %10%, "falloff", %11%, "falloffmode", 0, "samplebase", %12%, "bias", %13%,
            "maxsolidangle", %14%);
    }
    else
    {
        Cidiff += §weight§ * indirectdiffuse(%1%, %2%, %3%, "environmentmap", %6%);
    }
}
