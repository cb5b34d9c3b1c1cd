float §1§ = 0.333333 * (comp(%12%, 0) + comp(%12%, 1) + comp(%12%, 2));
color §2§ = color( 0, 0, 0 );
if (((%7%) != 0 || §1§ != 1) && (%3%) . (%2%) < 0)
{
    /* What is seen in a direction: a picture of a mirror ball when there is one, else the scene. */
    color §lookUp§(string §map§; point §origin§; vector §direction§)
    {
        color §seen§;
        if (§map§ != "")
        {
            vector §ray§ = vtransform("camera", §direction§);
            float §rho§ = pow(0.5 * (1 + zcomp(§ray§)), -(log(0.7071) / log(2)));
            float §angle§ = atan(ycomp(§ray§), xcomp(§ray§));
            float §ss§ = 0.5 * (1 + §rho§ * cos(§angle§));
            float §tt§ = 0.5 * (1 + §rho§ * sin(§angle§));
            §seen§ = color texture(§map§, 1 - §ss§, 1 - §tt§, "width", 0);
        }
        else
        {
            §seen§ = color trace(§origin§, §direction§);
        }
        return §seen§;
    }

    float §kr§, §kt§;
    vector §reflected§, §refracted§;
    fresnel(%3%, %4%, 1 / ((%11%) == 0 ? 0.00001 : (%11%)), §kr§, §kt§, §reflected§, §refracted§);

    /* Only the directions are used: opacity weighs the refraction, and reflections do not reflect again. */
    uniform float §depth§ = 0;
    rayinfo("depth", §depth§);
    §kt§ = 1 - §1§;
    §kr§ = §depth§ > 0 ? 0 : 1;

    if ((%7%) * §kr§ != 0)
        §2§ += (%7%) * §kr§ * (%6%) * §lookUp§(%5%, %1%, §reflected§);
    if ((%10%) * §kt§ != 0 && length(§refracted§) != 0)
        §2§ += (%10%) * §kt§ * (%9%) * §lookUp§(%8%, %1%, §refracted§);
}
