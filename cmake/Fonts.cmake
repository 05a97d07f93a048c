# Copies the game's typeface beside the programs, where they look for it as for any asset.
foreach(style Regular Bold)
    find_file(STOWAWAY_FONT_${style} Play-${style}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
        PATH_SUFFIXES truetype/play TTF
        DOC "The font Play ${style}, from the Debian package fonts-play")
    configure_file(${STOWAWAY_FONT_${style}} ${PROJECT_BINARY_DIR}/fonts/Play-${style}.ttf COPYONLY)
endforeach()
