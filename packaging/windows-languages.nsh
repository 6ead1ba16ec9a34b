; The installer's languages, as the program's: English first (for any other display language),
; German and French. Its own three messages in each; the rest come with NSIS. UTF-8, with the
; byte-order mark by which makensis knows it.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
LangString VimbrelAlreadyInstalled ${LANG_ENGLISH} "Vimbrel is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"
LangString VimbrelAlreadyInstalled ${LANG_GERMAN} "Vimbrel ist schon installiert. $\n$\nSoll die alte Version vor der Installation der neuen deinstalliert werden?"
LangString VimbrelAlreadyInstalled ${LANG_FRENCH} "Vimbrel est déjà installé. $\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
LangString VimbrelUninstallFailed ${LANG_ENGLISH} "Uninstall failed."
LangString VimbrelUninstallFailed ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString VimbrelUninstallFailed ${LANG_FRENCH} "La désinstallation a échoué."
LangString VimbrelStart ${LANG_ENGLISH} "Start Vimbrel"
LangString VimbrelStart ${LANG_GERMAN} "Vimbrel starten"
LangString VimbrelStart ${LANG_FRENCH} "Démarrer Vimbrel"
