/* The host's plain distant light, and its head lamp. */
light kvdistantlight(float intensity = 1; color lightcolor = 1; string shadowmap = ""; float __nonspecular = 0)
{
    solar(vector "shader" (0, 0, -1), 0)
    {
        Cl = intensity * lightcolor;
        if (shadowmap != "")
            Cl *= 1 - color shadow(shadowmap, Ps);
    }
}
