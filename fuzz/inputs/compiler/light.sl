light a(string __category = "b, c"; output varying float __nondiffuse = 0)
{
    surface("a", __nondiffuse);
    if (s > 0.5) solar(N, 0) Cl = 1 - shadow("raytrace", Ps, "blur", 0.1, "samples", 3);
    else illuminate(P, N, PI / 2) Cl = transmission(Ps, P) / L.L;
}
