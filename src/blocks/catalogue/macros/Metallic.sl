color §1§/*AmbientColor*/=%2%*(%1%!=""?color texture(%1%,"filter","gaussian"):color( 1, 1, 1 ));
color §2§/*DiffuseColor*/=%5%*(%4%!=""?color texture(%4%,"filter","gaussian"):color( 1, 1, 1 ));
color §3§/*SpecularColor*/=%8%*(%7%!=""?color texture(%7%,"swidth",%10%,"twidth",%10%):color( 1, 1, 1 ));
