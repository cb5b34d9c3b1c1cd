color §1§ = 0;
if ((%5%) > 0)
{
    float §sharpen§(float §value§; float §amount§)
    {
        float §halfWidth§ = 0.5 * (1 - §amount§);
        return §amount§ > 0 ? smoothstep(0.5 - §halfWidth§, 0.5 + §halfWidth§, §value§) : §value§;
    }

    point §P§ = %1%;
    normal §N§ = %2%;
    normal §Nf§ = %3%;
    vector §V§ = -(%4%);
    float §sharpness§ = %10%;
    float §model§ = %11%;
    float §eta§ = %12%;

    float §m§ = 0.7 - 0.7 * (%9%);
    if (§m§ == 0)
        §m§ = 0.00000001;
    float §e§ = 1 / §m§;

    color §spec§ = 0;
    if (§model§ == 1) /* Phong */
    {
        §spec§ = phong(§Nf§, §V§, §e§);
    }
    else if (§model§ == 2) /* Phong 2 */
    {
        vector §R§ = reflect(-normalize(§V§), normalize(§N§));
        illuminance(§P§, §N§, PI / 2)
        {
            §spec§ += Cl * §sharpen§(pow(max(0.0, §R§ . normalize(L)), §e§), §sharpness§);
        }
    }
    else if (§model§ == 3) /* Glossy */
    {
        float §w§ = 0.18 * (1 - §sharpness§);
        illuminance(§P§, §N§, PI / 2)
        {
            float §nonspecular§ = 0;
            lightsource("__nonspecular", §nonspecular§);
            if (§nonspecular§ < 1)
            {
                vector §H§ = normalize(normalize(L) + §V§);
                §spec§ += Cl * (1 - §nonspecular§) * smoothstep(0.72 - §w§, 0.72 + §w§, pow(max(0, §N§ . §H§), §e§));
            }
        }
    }
    else if (§model§ == 4) /* Cook-Torrance */
    {
        float §F§, §transmitted§;
        fresnel(§V§, §Nf§, §eta§, §F§, §transmitted§);
        illuminance(§P§, §Nf§, PI / 2)
        {
            float §nonspecular§ = 0;
            lightsource("__nonspecular", §nonspecular§);
            if (§nonspecular§ < 1)
            {
                vector §Ln§ = normalize(L);
                vector §H§ = normalize(§Ln§ + §V§);
                float §NH§ = §Nf§ . §H§;
                float §VH§ = §V§ . §H§;
                float §slope§ = tan(acos(§NH§)) / §m§;
                float §D§ = exp(-(§slope§ * §slope§)) / (4 * §m§ * §m§ * pow(§NH§, 4));
                float §G§ = min(1, min(2 * §NH§ * (§N§ . §V§) / §VH§, 2 * §NH§ * (§Nf§ . §Ln§) / §VH§));
                §spec§ += (1 - §nonspecular§) * §sharpen§(§D§ * §F§ * §G§, §sharpness§);
            }
        }
        §spec§ /= PI * (§V§ . §Nf§);
    }
    else /* Blinn */
    {
        vector §Vn§ = normalize(§V§);
        float §VN§ = §Vn§ . §Nf§;
        float §E§ = 1 / ((%14%) * (%14%) - 1);
        illuminance(§P§, §Nf§, PI / 2)
        {
            float §nonspecular§ = 0;
            lightsource("__nonspecular", §nonspecular§);
            if (§nonspecular§ < 1)
            {
                vector §Ln§ = normalize(L);
                vector §H§ = normalize(§Ln§ + §Vn§);
                float §NH§ = §Nf§ . §H§;
                float §VH§ = §Vn§ . §H§;
                float §LN§ = §Ln§ . §N§;
                float §root§ = (§E§ + 1) / (§NH§ * §NH§ + §E§);

                float §G§;
                if (§VN§ < §LN§)
                    §G§ = §VN§ * 2 * §NH§ < §VH§ ? 2 * §NH§ / §VH§ : 1 / §VN§;
                else
                    §G§ = §LN§ * 2 * §NH§ < §VH§ ? (§LN§ * 2 * §NH§) / (§VH§ * §VN§) : 1 / §VN§;

                float §grazing§ = (1 - §VH§) * (1 - §VH§) * (1 - §VH§);
                float §F§ = §grazing§ + (1 - §grazing§) * §eta§;
                §spec§ += (1 - §nonspecular§) * Cl * §sharpen§(§root§ * §root§ * §G§ * §F§, §sharpness§);
            }
        }
    }

    color §tint§ = (%7%) * ((%8%) != "" ? color texture(%8%, "filter", "gaussian") : color( 1, 1, 1 ));
    float §weight§ = (%5%) * ((%6%) != "" ? float texture(%6%, "filter", "gaussian") : 1);
    §1§ += §tint§ * §weight§ * §spec§;
}
