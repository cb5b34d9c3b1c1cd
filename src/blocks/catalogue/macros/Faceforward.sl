normal §1§ = normalize(N);/*Nn*/
vector §2§ = normalize(I);/*In*/
vector §3§ = -§2§;/*V*/
