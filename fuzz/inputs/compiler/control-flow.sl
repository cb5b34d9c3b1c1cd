float sum(float a[]; output color c) { float i, r; for (i = 0; i < arraylength(a); i += 1) { if (a[i] > s) continue; r += a[i]; } c *= r; return r; }
surface a(varying float k[3] = {1, 2, 3}; output varying color o = 0; string n = "a")
{
    void bump() { extern color o; o += 1; }
    while (s < 2 && !(t > 1 || n == "b")) { s += 0.5; k[s] = sum(k, o); if (s > 1) break; else bump(); }
    Ci = s > 1 ? o : (1, 0, s);
}
