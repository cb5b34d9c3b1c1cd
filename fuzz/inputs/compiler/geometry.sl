displacement a(point p = point "shader" (1, 2, 3); varying matrix m = matrix "world" 1)
{
    float kr, kt; vector R, T;
    m = rotate(m * 2, s, I) / m; setcomp(m, s, 1, determinant(m));
    fresnel(I, N, 0.7, kr, kt, R, T);
    P += noise(transform(m, P)) * pnoise(s, t, 2) * cellnoise(P) * spline("linear", kr, p, P, R, N) * area(P);
    N = calculatenormal(P) ^ faceforward(Du(N), I) + filterstep(0.5, s) * wnoise(P, s, "octaves", 3);
}
