#ifndef DELIGHT
normal §1§ = normalize(N);
#else
normal §1§ = Ns;
#endif
uniform float §2§ = 2;
uniform float §3§;
attribute("Sides", §2§);
rayinfo("depth", §3§);
if (§2§ == 2 || §3§ > 0) §1§ = faceforward(§1§, I, §1§);
