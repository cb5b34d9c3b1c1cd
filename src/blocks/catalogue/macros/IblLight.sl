color §1§;
string §3§ = %3%;
vector §2§ = normalize(vtransform(§3§, L));
if ((%1%) == "")
{
    §1§ = 0;
}
else if ((%2%) == 0)
{
    /* An angular map: the distance from its centre grows with the angle to the z axis. */
    vector §D§ = normalize(vtransform("world", §2§));
    float §a§ = xcomp(§D§);
    float §b§ = ycomp(§D§);
    float §offAxis§ = sqrt(§a§ * §a§ + §b§ * §b§);
    float §r§ = §offAxis§ > 0 ? 0.159154943 * acos(zcomp(§D§)) / §offAxis§ : 0;
    §1§ = color texture(%1%, 1 - (0.5 + §a§ * §r§), 0.5 + §b§ * §r§, "blur", %4%);
}
else if ((%2%) == 1)
{
    §1§ = color texture(%1%, s, t, "blur", %4%);
}
else
{
    §1§ = 0;
}
