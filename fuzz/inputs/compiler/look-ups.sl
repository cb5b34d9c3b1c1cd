surface a(string map = "a")
{
    color c; float size[2];
    Ci = texture(map[1], s, t, "blur", s) + environment(s > 0 ? map : "raytrace", I) + trace(P, N);
    Ci += indirectdiffuse(P, N, 4, "environmentmap", map, "environmentcolor", c, "falloff", 1);
    illuminance("a|-b", P, N, 1) { lightsource("a", c); Ci += Cl * specular(N, I, 0.1) + diffuse(N); }
    textureinfo(map, "resolution", size);
    printf("%5.2f %s %c", match("a.", concat(map, "b")), format("%d", s), ctransform("hsv", c));
}
