color §1§ = (%1%) + (%2%);
if ((%5%) == 0)
{
#ifdef DELIGHT
    if ((%6%) == 1)
        §1§ = (%4%) * subsurface(P);
    else if ((%6%) != 0)
        §1§ = (1 - (%6%)) * §1§ + (%6%) * (%4%) * subsurface(P);
#endif
    §1§ += %3%;
}
