color §1§/*AmbientColor*/=%2%*(%1%!=""?color texture(%1%,"filter","gaussian"):color( 1, 1, 1 ));
color §2§/*DiffuseColor*/=%5%*(%4%!=""?color texture(%4%,"filter","gaussian"):color( 1, 1, 1 ));
color §3§/*SpecularColor*/=%8%*(%7%!=""?color texture(%7%,"swidth",%10%,"twidth",%10%):color( 1, 1, 1 ));
#ifdef PIXIE
color §4§=%9%!=0.0?%9%*%8%*dospecular(%11%,%12%,(0.7-(%13%*0.7))):color( 0, 0, 0 );
#else
color §4§=%9%!=0.0?%9%*%8%*specular(%11%,%12%,(0.7-(%13%*0.7))):color( 0, 0, 0 );
#endif
color §5§=%6%!=0.0?%6%*diffuse(%11%):color( 0, 0, 0 );
color §6§=%3%!=0.0?%3%*(ambient()+§1§):color( 0, 0, 0 );
