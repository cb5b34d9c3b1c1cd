color §1§ = 0;
if ((%1%) > 0 && (%2%) != "")
{
    uniform float §2§ = %11%;
    if ((%2%) == "raytrace")
    {
        /* One ray is enough for a shadow that is only seen in a reflection. */
        uniform float §depth§ = 0;
        rayinfo("depth", §depth§);
        if (§depth§ != 0)
            §2§ = 1;
        §1§ = shadow(%2%, %8%, "samples", §2§, "swidth", %12%, "twidth", %12%, "blur", %13%);
    }
    else
    {
        /* Six maps form a cube around the light; the largest component of the direction names the face. */
        color §lookUp§(float §component§; string §positive§; string §negative§; point §position§;
            uniform float §samples§; float §width§; float §blur§; float §bias§)
        {
            color §shadow§ = 0;
            if (§component§ > 0 && §positive§ != "")
            {
                §shadow§ = color shadow(§positive§, §position§, "samples", §samples§, "twidth", §width§,
                    "swidth", §width§, "blur", §blur§ * 0.023094014, "bias", §bias§ * 5);
            }
            else if (§negative§ != "")
            {
                §shadow§ = color shadow(§negative§, §position§, "samples", §samples§, "twidth", §width§,
                    "swidth", §width§, "blur", §blur§ * 0.023094014, "bias", §bias§ * 5);
            }
            return §shadow§;
        }

        vector §Lrel§ = vtransform("world", %9%);
        float §x§ = xcomp(§Lrel§);
        float §y§ = ycomp(§Lrel§);
        float §z§ = zcomp(§Lrel§);
        if (abs(§x§) > abs(§y§) && abs(§x§) > abs(§z§))
            §1§ = §lookUp§(§x§, %2%, %3%, %8%, §2§, %12%, %13%, %14%);
        else if (abs(§y§) > abs(§x§) && abs(§y§) > abs(§z§))
            §1§ = §lookUp§(§y§, %4%, %5%, %8%, §2§, %12%, %13%, %14%);
        else if (abs(§z§) > abs(§x§) && abs(§z§) > abs(§y§))
            §1§ = §lookUp§(§z§, %6%, %7%, %8%, §2§, %12%, %13%, %14%);
    }
}
