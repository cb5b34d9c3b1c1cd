/* The host's plain point light. It does not fade with distance. */
light kvpointlight(float intensity = 1; color lightcolor = 1; string shadowmap = "")
{
    illuminate(point "shader" (0, 0, 0))
    {
        Cl = intensity * lightcolor;
        if (shadowmap != "")
            Cl *= 1 - color shadow(shadowmap, Ps);
    }
}
