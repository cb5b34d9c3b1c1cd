normal §1§ = 0;
normal §2§ = %2%;
string §map§ = %3%;
if ((%4%) != 0 && §map§ != "")
{
    /* The difference carries a smoothed or already bumped normal over to the displaced surface. */
    normal §Nn§ = normalize(§2§);
    normal §difference§ = §Nn§ - normalize(Ng);

    float §r§ = float texture(§map§[0], "swidth", %7%, "twidth", %7%);
    float §g§ = float texture(§map§[1], "swidth", %7%, "twidth", %7%);
    float §b§ = float texture(§map§[2], "swidth", %7%, "twidth", %7%);
    float §amplitude§ = clamp(0.3 * §r§ + 0.6 * §g§ + 0.1 * §b§, 0, 1);

    float §low§ = min(%5%, %6%);
    float §high§ = max(%5%, %6%);
    §amplitude§ = §amplitude§ * (§high§ - §low§) + §low§;
    §amplitude§ = §amplitude§ * (%4%) * 1.5;

    §1§ = §Nn§ * §amplitude§;
    §2§ = normalize(calculatenormal((%1%) + §1§)) + §difference§;
}
