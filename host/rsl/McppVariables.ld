/* Gathers every variable of mcpp's objects into two sections, so that the preprocessor can put all of them back as a
   fresh process has them: what is written at build time, and what starts as zeros (common symbols included). */
SECTIONS {
  mcpp_data : { *(.data .data.*) }
  mcpp_bss : { *(.bss .bss.* COMMON) }
}
