/* The host's plain spot light. spreadangle is its whole cone in degrees, of which the outer fifth is soft. */
light kvspotlight(float intensity = 1; color lightcolor = 1; string shadowmap = ""; float spreadangle = 60)
{
    vector axis = normalize(vector "shader" (0, 0, -1));
    float edge = radians(spreadangle / 2);
    illuminate(point "shader" (0, 0, 0), axis, edge)
    {
        Cl = intensity * lightcolor * smoothstep(cos(edge), cos(0.8 * edge), normalize(L) . axis);
        if (shadowmap != "")
            Cl *= 1 - color shadow(shadowmap, Ps);
    }
}
