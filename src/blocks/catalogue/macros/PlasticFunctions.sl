#ifdef PIXIE
color dospecular(normal Nf; vector V; float Roughness)
{
    extern point P;
    color sum = 0;
    illuminance(P, Nf, 1.57079632679)
    {
        float nonspecular = 0;
        lightsource("__nonspecular", nonspecular);
        if (nonspecular < 1)
            sum += Cl * (1 - nonspecular) * specularbrdf(normalize(L), normalize(Nf), normalize(V), Roughness);
    }
    return sum;
}
#endif
