float §1§ = 1;
color §2§ = 0;
color §3§ = 0;
float §occlusionStrength§ = %2%;
float §diffuseStrength§ = %3%;
illuminance("ambient", %1%)
{
    varying float §occlusion§ = 0;
    varying color §indirect§ = 0;
    lightsource("Cocc", §occlusion§);
    lightsource("Cidiff", §indirect§);
    §occlusion§ *= §occlusionStrength§;

    §2§ += Cl;
    §3§ += §diffuseStrength§ * §indirect§;
    §1§ *= 1 - §occlusion§;
}
