/* The host's plain material, and the one that shader materials start from. */

color mappedColor(color value; string map)
{
    color result = value;
    if (map != "")
        result *= color texture(map);
    return result;
}

float mappedValue(float value; string map)
{
    float result = value;
    if (map != "")
        result *= float texture(map);
    return result;
}

/* Ambient light, as far as occlusion lets it in, and the light that global illumination found. */
color surroundingLight(point position)
{
    float open = 1;
    color indirect = 0;
    illuminance("ambient", position)
    {
        varying float occluded = 0;
        varying color bounced = 0;
        lightsource("Cocc", occluded);
        lightsource("Cidiff", bounced);
        open *= 1 - clamp(occluded, 0, 1);
        indirect += bounced;
    }
    return open * ambient() + indirect;
}

surface kvplastic(
    string DiffuseColorMap = "";
    float DiffuseStrength = 1;
    string DiffuseValueMap = "";
    string OpacityValueMap = "";
    color SpecularColor = 1;
    string SpecularColorMap = "";
    float SpecularStrength = 0.5;
    string SpecularValueMap = "";
    float GlossinessStrength = 0.9;
    string GlossinessValueMap = "";
    float SpecularThroughOpacity = 1;
    color AmbientColor = 0;
    string AmbientColorMap = "";
    float AmbientStrength = 1;
    string AmbientValueMap = "";
    color ReflectionColor = 1;
    string ReflectionColorMap = "";
    float ReflectionStrength = 0;
    string ReflectionValueMap = "";
    color RefractionColor = 1;
    string RefractionColorMap = "";
    float RefractionStrength = 0;
    string RefractionValueMap = "";
    float eta = 0;)
{
    Oi = Os * mappedValue(1, OpacityValueMap);

    string ray = "";
    rayinfo("type", ray);
    if (ray != "transmission")
    {
        vector In = normalize(I);
        normal Nf = faceforward(normalize(N), In);

        color glow = mappedColor(AmbientColor, AmbientColorMap) + surroundingLight(P);
        color lit = mappedValue(AmbientStrength, AmbientValueMap) * glow
            + mappedValue(DiffuseStrength, DiffuseValueMap) * diffuse(Nf);

        float roughness = max(0.7 * (1 - mappedValue(GlossinessStrength, GlossinessValueMap)), 0.002);
        color shine = mappedValue(SpecularStrength, SpecularValueMap) * mappedColor(SpecularColor, SpecularColorMap)
            * specular(Nf, -In, roughness);
        if (ReflectionStrength > 0)
        {
            shine += mappedValue(ReflectionStrength, ReflectionValueMap)
                * mappedColor(ReflectionColor, ReflectionColorMap) * color trace(P, reflect(In, Nf));
        }
        if (SpecularThroughOpacity != 0)
            shine *= Oi;

        Ci = Oi * mappedColor(Cs, DiffuseColorMap) * lit + shine;

        /* Refraction takes its share of what would else be seen straight through. An index of 0 bends nothing. */
        color through = (1 - Oi) * mappedValue(RefractionStrength, RefractionValueMap);
        if (through != color(0, 0, 0))
        {
            float index = eta > 0 ? eta : 1;
            vector bent = refract(In, Nf, In . Ng < 0 ? 1 / index : index);
            if (length(bent) == 0)
                bent = reflect(In, Nf);
            Ci += through * mappedColor(RefractionColor, RefractionColorMap) * color trace(P, bent);
            Oi += through;
        }
    }
}
