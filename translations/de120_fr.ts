<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/shell/about_dialog.cpp" line="+12"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VR-120 Norvane</source>
        <translation>VR-120 Norvane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <location filename="../src/files/backup_commands.cpp" line="+31"/>
        <source>&amp;Backups...</source>
        <translation>Sau&amp;vegardes...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>copy of </source>
        <translation>copie de </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backup not written: </source>
        <translation>Sauvegarde non écrite&#xa0;: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No backup of %1 could be made:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it without a backup?</source>
        <translation>Aucune sauvegarde de %1 n&apos;a pu être faite :<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Voulez-vous le remplacer sans sauvegarde ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="+66"/>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels in use</source>
        <translation>Canaux occupés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Folder</source>
        <translation>Afficher le &amp;dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file manager could show the folder. The backups are in %1; the path was copied to the clipboard.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu afficher le dossier. Les sauvegardes se trouvent dans %1&#xa0;; le chemin a été copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <location filename="../src/bandmap/band_map_widget.cpp" line="+33"/>
        <location line="+133"/>
        <source>Band Map</source>
        <translation>Carte des bandes</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Band Map</source>
        <translation>Carte des &amp;bandes</translation>
    </message>
    <message>
        <location filename="../src/bandmap/band_map_layout.cpp" line="+183"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location filename="../src/check/band_plan.cpp" line="+19"/>
        <source>AM broadcast</source>
        <translation>radiodiffusion AM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FM broadcast</source>
        <translation>radiodiffusion FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aviation</source>
        <translation>aéronautique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>amateur 2 m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>marine</source>
        <translation>marine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA</source>
        <translation>NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>amateur 70 cm</source>
        <translation>amateur 70 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PMR446</source>
        <translation>PMR446</translation>
    </message>
</context>
<context>
    <name>BandPlan</name>
    <message>
        <location line="-18"/>
        <source>below 30 MHz</source>
        <translation>sous 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>broadcast AM</source>
        <translation>radiodiffusion AM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF low</source>
        <translation>mobile terrestre VHF bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM broadcast</source>
        <translation>radiodiffusion FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aeronautical</source>
        <translation>aéronautique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>amateur 2 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF high</source>
        <translation>mobile terrestre VHF haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marine VHF</source>
        <translation>marine VHF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA weather</source>
        <translation>météo NOAA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile UHF</source>
        <translation>mobile terrestre UHF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>amateur 70 cm</source>
        <translation>amateur 70 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PMR446</source>
        <translation>PMR446</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile 800 MHz</source>
        <translation>mobile terrestre 800 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>land-mobile 900 MHz</source>
        <translation>mobile terrestre 900 MHz</translation>
    </message>
</context>
<context>
    <name>BulkEditing</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="+39"/>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sort Channels</source>
        <translation>Trier les canaux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort &amp;by:</source>
        <translation>Trier &amp;par&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+42"/>
        <source>Fill Series</source>
        <translation>Remplir une série</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>From:</source>
        <translation>À partir de&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start (MHz):</source>
        <translation>&amp;Début (MHz)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tep (kHz):</source>
        <translation>&amp;Pas (kHz)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Count:</source>
        <translation>&amp;Nombre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag &amp;prefix:</source>
        <translation>P&amp;réfixe du nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tag or frequency</source>
        <translation>nom ou fréquence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>0 of 0</source>
        <translation>0 sur 0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 - %3</source>
        <translation>%1 sur %2 – %3</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Sort Channels...</source>
        <translation>&amp;Trier les canaux...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set &amp;Mode</source>
        <translation>Définir le &amp;mode</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set P&amp;ref</source>
        <translation>Définir la &amp;préférence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;On</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lear Tags</source>
        <translation>&amp;Effacer les noms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill S&amp;eries...</source>
        <translation>Remplir une &amp;série...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select the rows first (click the row numbers).</source>
        <translation>Sélectionnez d&apos;abord les lignes (cliquez sur les numéros de ligne).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorted %1.</source>
        <translation>Tri effectué&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>There are too few empty channels from %1 on for the series: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Il y a trop peu de canaux vides à partir de %1 pour la série : %n canal utilisé serait remplacé. Le remplacer ?</numerusform>
            <numerusform>Il y a trop peu de canaux vides à partir de %1 pour la série : %n canaux utilisés seraient remplacés. Les remplacer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CableTest</name>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="+19"/>
        <source>Test Cable</source>
        <translation>Tester le câble</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test &amp;Cable...</source>
        <translation>&amp;Tester le câble...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Cable on %1</source>
        <translation>Test du câble sur %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed: </source>
        <translation>Échec&#xa0;: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port: %1</source>
        <translation>Port&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable works.</source>
        <translation>Le câble fonctionne.</translation>
    </message>
</context>
<context>
    <name>ChannelCheck</name>
    <message>
        <location filename="../src/check/channel_check.cpp" line="+35"/>
        <source>no mode</source>
        <translation>aucun mode</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>no tag, while %1 of the bank&apos;s %n other channels have one</source>
        <translation>
            <numerusform>sans nom, alors que %1 des %n autre canal de la banque en a un</numerusform>
            <numerusform>sans nom, alors que %1 des %n autres canaux de la banque en ont un</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search band %1: %2</source>
        <translation>Bande de recherche %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%n findings.</source>
        <translation>
            <numerusform>%n anomalie.</numerusform>
            <numerusform>%n anomalies.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WFM is not used %1 (use AM or NFM)</source>
        <translation>WFM n&apos;est pas utilisé %1 (utilisez AM ou NFM)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 expected in the %2 band, stored as %3</source>
        <translation>%1 attendu dans la bande %2, enregistré en %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>lower limit %1 lies above the upper limit %2</source>
        <translation>la limite inférieure %1 est au-dessus de la limite supérieure %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 also in %2</source>
        <translation>%1 aussi dans %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>tag &quot;%1&quot; has characters the VR-120 does not show</source>
        <translation>le nom «&#xa0;%1&#xa0;» contient des caractères que le VR-120 n&apos;affiche pas</translation>
    </message>
</context>
<context>
    <name>ChannelCopy</name>
    <message>
        <location filename="../src/grid/channel_copy.cpp" line="+109"/>
        <source>Nothing copied from %1</source>
        <translation>Rien copié de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to copy from %1</source>
        <translation>Rien à copier de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Copied %n channels from %1</source>
        <translation>
            <numerusform>%n canal copié depuis %1</numerusform>
            <numerusform>%n canaux copiés depuis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will copy %n channels from %1</source>
        <translation>
            <numerusform>%n canal sera copié depuis %1</numerusform>
            <numerusform>%n canaux seront copiés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> dans %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> dans %1 à %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n canal occupé a été remplacé</numerusform>
            <numerusform>; %n canaux occupés ont été remplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n canal occupé sera remplacé</numerusform>
            <numerusform>; %n canaux occupés seront remplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels skipped: frequency already in a channel</source>
        <translation>
            <numerusform>%n canal ignoré&#xa0;: fréquence déjà dans un canal</numerusform>
            <numerusform>%n canaux ignorés&#xa0;: fréquence déjà dans un canal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n channels skipped: no channel left after %1</source>
        <translation>
            <numerusform>%n canal ignoré&#xa0;: plus aucun canal libre après %1</numerusform>
            <numerusform>%n canaux ignorés&#xa0;: plus aucun canal libre après %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen rows hold no channel.</source>
        <translation>Les lignes choisies ne contiennent aucun canal.</translation>
    </message>
</context>
<context>
    <name>ChannelCopyDialog</name>
    <message>
        <location filename="../src/editor/channel_copy_dialog.cpp" line="+46"/>
        <source>Copy Channels To</source>
        <translation>Copier les canaux vers</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 to %2 of %3: %n channels in use</source>
        <translation>
            <numerusform>%1 à %2 de %3&#xa0;: %n canal occupé</numerusform>
            <numerusform>%1 à %2 de %3&#xa0;: %n canaux occupés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first empty channel</source>
        <translation>Le premier canal vide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A frequency the image holds already</source>
        <translation>Une fréquence que l’image mémoire contient déjà</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip it</source>
        <translation>L’&amp;ignorer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep it as well</source>
        <translation>La &amp;garder aussi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace that channel</source>
        <translation>&amp;Remplacer ce canal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Into:</source>
        <translation>&amp;Dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First channel:</source>
        <translation>&amp;Premier canal&#xa0;:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Ch&amp;annels To...</source>
        <translation>Copier les canau&amp;x vers...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the current image</source>
        <translation>l’image mémoire actuelle</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="+27"/>
        <source>Set mode to %1</source>
        <translation>Régler le mode sur %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the tag</source>
        <translation>Effacer le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set tag to %1</source>
        <translation>Régler le nom sur %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Swap the limits</source>
        <translation>Inverser les limites</translation>
    </message>
    <message>
        <location filename="../src/check/channel_check.cpp" line="-102"/>
        <source>No findings.</source>
        <translation>Aucune anomalie.</translation>
    </message>
    <message>
        <location filename="../src/check/check_window.cpp" line="+18"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search band</source>
        <translation>Bande de recherche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tag</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check Channels</source>
        <translation>Vérifier les canaux</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finding</source>
        <translation>Anomalie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a finding to go to its channel</source>
        <translation>Double-cliquez sur une anomalie pour aller à son canal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fix</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply the fixes ticked, as one step Undo takes back</source>
        <translation>Appliquer les corrections cochées en une seule opération, qu&apos;Annuler défait d&apos;un coup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Revérifier</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>Fixed %n of the findings.</source>
        <translation>
            <numerusform>%n anomalie corrigée.</numerusform>
            <numerusform>%n anomalies corrigées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;heck Channels...</source>
        <translation>&amp;Vérifier les canaux...</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+23"/>
        <source>open each IMAGE and save it as the OUT after it in normal form (&quot;.120&quot; added when OUT has no &quot;.&quot;); a failed pair writes nothing and the others go on</source>
        <translation>ouvrir chaque IMAGE et l&apos;enregistrer sous le OUT qui la suit, en forme normale («&#xa0;.120&#xa0;» ajouté quand OUT n&apos;a pas de «&#xa0;.&#xa0;»)&#xa0;; une paire en échec n&apos;écrit rien et les autres continuent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print each frequency text as the editor normalises it</source>
        <translation>afficher chaque texte de fréquence tel que l&apos;éditeur le normalise</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the channels in use of IMAGE to the list CSV in the own layout (default) or the CHIRP layout (&quot;.csv&quot; added when CSV has no &quot;.&quot;)</source>
        <translation>écrire les canaux utilisés d&apos;IMAGE dans la liste CSV, au format propre (par défaut) ou au format CHIRP («&#xa0;.csv&#xa0;» ajouté quand CSV n&apos;a pas de «&#xa0;.&#xa0;»)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); any other table with a frequency column goes into the channels from ROW (default the first empty one), a frequency already held skipped (default), kept as well or replacing that channel</source>
        <translation>fusionner la liste CSV (format propre ou CHIRP, reconnu à son en-tête) dans IMAGE et enregistrer le résultat sous OUT («&#xa0;.120&#xa0;» ajouté quand OUT n&apos;a pas de «&#xa0;.&#xa0;»)&#xa0;; tout autre tableau avec une colonne de fréquences va dans les canaux à partir de ROW (par défaut le premier vide), une fréquence déjà présente étant ignorée (par défaut), gardée aussi ou remplaçant ce canal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;)</source>
        <translation>trier les canaux des lignes FIRST à LAST (par défaut 1-640) et enregistrer le résultat sous OUT («&#xa0;.120&#xa0;» ajouté quand OUT n&apos;a pas de «&#xa0;.&#xa0;»)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write the printed channel list of IMAGE, the channels in use of rows START to END (default all 640; a row 1..640 or &quot;Bank 2 - 5&quot;), to PDF (&quot;.pdf&quot; added when PDF has no &quot;.&quot;); --empty-rows: every row of the range, empty channels included</source>
        <translation>écrire la liste imprimée des canaux de IMAGE, les canaux utilisés des lignes START à END (par défaut les 640 ; une ligne 1..640 ou &quot;Bank 2 - 5&quot;), dans PDF (&quot;.pdf&quot; ajouté quand PDF n&apos;a pas de &quot;.&quot;) ; --empty-rows : chaque ligne de la plage, canaux vides compris</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>clone read: receive the VR-120&apos;s memory over PORT (&quot;1&quot;..&quot;12&quot; or a device name) and save it as OUT exactly as received (&quot;.120&quot; added when OUT has no &quot;.&quot;); a backup of it, and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire&apos;s pace, back to the standard pace on the first anomaly</source>
        <translation>lecture par clonage&#xa0;: recevoir la mémoire du VR-120 par PORT («&#xa0;1&#xa0;»..«&#xa0;12&#xa0;» ou un nom de périphérique) et l&apos;enregistrer sous OUT telle que reçue («&#xa0;.120&#xa0;» ajouté quand OUT n&apos;a pas de «&#xa0;.&#xa0;»)&#xa0;; une sauvegarde de celle-ci, et du fichier que OUT remplace, est gardée sauf avec --no-backup&#xa0;; --fast&#xa0;: au rythme de la ligne, retour au rythme standard à la première anomalie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT</source>
        <translation>écriture par clonage&#xa0;: écrire IMAGE en forme normale dans le VR-120 qui attend en mode clonage sur PORT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clone read from PORT and compare with what &apos;de120 write PORT IMAGE&apos; sends (0 equal, 1 different, 2 trouble)</source>
        <translation>lire par clonage depuis PORT et comparer avec ce qu&apos;envoie &apos;de120 write PORT IMAGE&apos; (0 identique, 1 différent, 2 problème)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>list the automatic backups, newest first: date time, kind, channels in use, path</source>
        <translation>lister les sauvegardes automatiques, la plus récente d&apos;abord&#xa0;: date heure, type, canaux utilisés, chemin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print what differs between the images A and B (0 equal, 1 different, 2 trouble)</source>
        <translation>afficher ce qui diffère entre les images mémoire A et B (0 identique, 1 différent, 2 problème)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing found, 1 findings, 2 trouble)</source>
        <translation>vérifier les canaux d&apos;IMAGE&#xa0;: une anomalie par ligne, la plus grave d&apos;abord, puis leur nombre (0 aucune anomalie, 1 anomalies, 2 problème)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or PNG</source>
        <translation>dessiner la carte des bandes d&apos;IMAGE (les canaux sur un axe de fréquences, une voie par banque) en SVG ou PNG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)</source>
        <translation>vérifier que le câble de clonage sur PORT renvoie ce qui est envoyé (0 fonctionne, 1 non, 2 problème)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edits VR-120 clone memory images (.120 files) from the command line.</source>
        <translation>Modifie les images mémoire de clonage du VR-120 (fichiers .120) en ligne de commande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A command refuses an IMAGE that plainly is not an image (a CSV list, a PDF, text)
unless --force is given.</source>
        <translation>Une commande refuse une IMAGE qui n&apos;est visiblement pas une image mémoire (une liste CSV, un PDF, du texte)
sauf si --force est donné.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit status: 0 on success, 1 on failure, 2 for bad arguments.</source>
        <translation>Code de sortie&#xa0;: 0 en cas de succès, 1 en cas d&apos;échec, 2 pour des arguments incorrects.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;de120 --help&apos; for more information.</source>
        <translation>Essayez &apos;de120 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de120: unknown command &apos;%1&apos;</source>
        <translation>de120&#xa0;: commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_print.cpp" line="+46"/>
        <source>de120: START and END are channel rows 1 to 640 or &quot;Bank 0 - 0&quot; to &quot;Bank 9 - 63&quot;</source>
        <translation>de120 : START et END sont des lignes de canaux de 1 à 640 ou de &quot;Bank 0 - 0&quot; à &quot;Bank 9 - 63&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="-165"/>
        <source>copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as SRC holds it, into DST from row ROW on (default the first empty one) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); a frequency DST holds already is skipped (default), kept as well or replaces that channel</source>
        <translation>copier les canaux occupés des lignes FIRST à LAST de SRC (par défaut 1-640), chaque octet tel que SRC le contient, dans DST à partir de la ligne ROW (par défaut la première vide) et enregistrer le résultat sous OUT («&#xa0;.120&#xa0;» ajouté si OUT n’a pas de «&#xa0;.&#xa0;»)&#xa0;; une fréquence que DST contient déjà est ignorée (par défaut), gardée aussi ou remplace ce canal</translation>
    </message>
</context>
<context>
    <name>CloneProtocol</name>
    <message numerus="yes">
        <location filename="../src/transfer/clone_protocol.cpp" line="+45"/>
        <source>The VR-120 did not answer within %n seconds: its clone send never started. Check the cable and the port, then run the read again and press [Mode] on the VR-120.</source>
        <translation>
            <numerusform>Le VR-120 n&apos;a pas répondu en %n seconde&#xa0;: son envoi par clonage n&apos;a jamais commencé. Vérifiez le câble et le port, puis relancez la lecture et appuyez sur [Mode] sur le VR-120.</numerusform>
            <numerusform>Le VR-120 n&apos;a pas répondu en %n secondes&#xa0;: son envoi par clonage n&apos;a jamais commencé. Vérifiez le câble et le port, puis relancez la lecture et appuyez sur [Mode] sur le VR-120.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The VR-120 answered %n times without sending block %1</source>
        <translation>
            <numerusform>Le VR-120 a répondu %n fois sans envoyer le bloc %1</numerusform>
            <numerusform>Le VR-120 a répondu %n fois sans envoyer le bloc %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 did not answer for %n seconds (%1)</source>
        <translation>
            <numerusform>Le VR-120 n&apos;a pas répondu pendant %n seconde (%1)</numerusform>
            <numerusform>Le VR-120 n&apos;a pas répondu pendant %n secondes (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 kept sending for %n seconds after an answer</source>
        <translation>
            <numerusform>Le VR-120 a continué à émettre pendant %n seconde après une réponse</numerusform>
            <numerusform>Le VR-120 a continué à émettre pendant %n secondes après une réponse</numerusform>
        </translation>
    </message>
    <message>
        <location line="+207"/>
        <source>What came on the port is not the VR-120&apos;s opening message (%1)</source>
        <translation>Ce qui est arrivé sur le port n&apos;est pas le message d&apos;ouverture du VR-120 (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the port is the one the clone cable is plugged into</source>
        <translation>Vérifiez que le port est bien celui où le câble de clonage est branché</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>after the last block</source>
        <translation>après le dernier bloc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at block %1 of %2</source>
        <translation>au bloc %1 sur %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The VR-120 sent block %1 where block %2 was due</source>
        <translation>Le VR-120 a envoyé le bloc %1 alors que le bloc %2 était attendu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Block %1 from the VR-120 has a bad checksum (%2 received, %3 computed)</source>
        <translation>Le bloc %1 du VR-120 a une somme de contrôle erronée (%2 reçue, %3 calculée)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run the read again</source>
        <translation>Relancez la lecture</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+53"/>
        <location line="+56"/>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Compare With </source>
        <translation>Comparaison avec </translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+70"/>
        <source>This image</source>
        <translation>Cette image mémoire</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Identical</source>
        <translation>Identique</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/compare/image_compare.cpp" line="+240"/>
        <source>Other bytes</source>
        <translation>Autres octets</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-213"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Set mode: %1</source>
        <translation>Mode Set&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Search band %1 lower</source>
        <translation>Bande de recherche %1 inférieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search band %1 upper</source>
        <translation>Bande de recherche %1 supérieure</translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n differ (%1)</source>
        <translation>
            <numerusform>%n diffère (%1)</numerusform>
            <numerusform>%n diffèrent (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The images are identical.</source>
        <translation>Les images mémoire sont identiques.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n settings</source>
        <translation>
            <numerusform>%n paramètre</numerusform>
            <numerusform>%n paramètres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n autre octet</numerusform>
            <numerusform>%n autres octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 differ</source>
        <translation>
            <numerusform>%1 diffère</numerusform>
            <numerusform>%1 diffèrent</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+10"/>
        <source>&amp;Into:</source>
        <translation>&amp;Dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;Row</source>
        <translation>Reporter la &amp;ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;All</source>
        <translation>Reporter &amp;tout</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>An image file...</source>
        <translation>Un fichier d’image mémoire...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare this image &amp;with:</source>
        <translation>Comparer cette image mémoire &amp;avec&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/files/csv_commands.cpp" line="+78"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the CSV file.</source>
        <translation> est le fichier d&apos;image mémoire en cours de modification.<byte value="xd"/>
Choisissez un autre nom pour le fichier CSV.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>CHIRP CSV (*.csv)</source>
        <translation>CSV CHIRP (*.csv)</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>Exported %n channels to %1.</source>
        <translation>
            <numerusform>%n canal exporté vers %1.</numerusform>
            <numerusform>%n canaux exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import From .CSV...</source>
        <translation>&amp;Importer depuis un .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export To .CSV...</source>
        <translation>E&amp;xporter vers un .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import S&amp;tock List...</source>
        <translation>Importer une &amp;liste prédéfinie...</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message numerus="yes">
        <location filename="../src/files/csv_format.cpp" line="+771"/>
        <source>Imported %n channels from %1; %2</source>
        <translation>
            <numerusform>%n canal importé depuis %1&#xa0;; %2</numerusform>
            <numerusform>%n canaux importés depuis %1&#xa0;; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines skipped.</source>
        <translation>
            <numerusform>%n ligne ignorée.</numerusform>
            <numerusform>%n lignes ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <location filename="../src/shell/desktop_commands.cpp" line="+37"/>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The user guide is not installed with this copy of the program. It is the file docs/guide.md of the program&apos;s sources.</source>
        <translation>Le guide de l&apos;utilisateur n&apos;est pas installé avec cet exemplaire du programme. Il s&apos;agit du fichier docs/guide.md des sources du programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DE120 Norvane User Guide</source>
        <translation>DE120 Norvane – Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/base/error.cpp" line="+12"/>
        <source>File not found: </source>
        <translation>Fichier introuvable&#xa0;: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission denied: </source>
        <translation>Accès refusé&#xa0;: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Disk full: </source>
        <translation>Disque plein&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path/File access error: </source>
        <translation>Erreur d&apos;accès au chemin ou au fichier&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: </source>
        <translation>Chemin introuvable&#xa0;: </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Out of memory: </source>
        <translation>Mémoire insuffisante&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device I/O error: </source>
        <translation>Erreur d&apos;E/S du périphérique&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input past end of file: </source>
        <translation>Lecture au-delà de la fin du fichier&#xa0;: </translation>
    </message>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+45"/>
        <location filename="../src/workspace/ui.h" line="+33"/>
        <source>Error %1: %2</source>
        <translation>Erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="-29"/>
        <location filename="../src/workspace/ui.h" line="+1"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <location filename="../src/workspace/file_chooser.h" line="+28"/>
        <source>VR-120 Files (*.120 *.tk1)</source>
        <translation>Fichiers VR-120 (*.120 *.tk1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>FillSeries</name>
    <message>
        <location filename="../src/grid/bulk_edit.cpp" line="+218"/>
        <source>The start frequency must be a number of MHz from 0 to 1299.99750.</source>
        <translation>La fréquence de début doit être comprise entre 0 et 1299.99750 MHz.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step must not be 0.</source>
        <translation>Le pas ne peut pas être nul.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mode must be NFM, WFM or AM.</source>
        <translation>Le mode doit être NFM, WFM ou AM.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The count must be at least 1.</source>
        <translation>Le nombre doit être d&apos;au moins 1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The series would run past %1: at most %n channels fit from this row.</source>
        <translation>
            <numerusform>La série dépasserait %1&#xa0;: au plus %n canal tient à partir de cette ligne.</numerusform>
            <numerusform>La série dépasserait %1&#xa0;: au plus %n canaux tiennent à partir de cette ligne.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The series would leave the receiver&apos;s range (0 to 1299.99750 MHz) at channel %1.</source>
        <translation>La série sortirait de la plage du récepteur (0 à 1299.99750 MHz) au canal %1.</translation>
    </message>
</context>
<context>
    <name>GridEditing</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="+148"/>
        <source>%1 %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Move the selected rows up</source>
        <translation>Déplacer les lignes sélectionnées vers le haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move the selected rows down</source>
        <translation>Déplacer les lignes sélectionnées vers le bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected rows</source>
        <translation>Supprimer les lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>There is already data in the cells to be pasted to. Overwrite?</source>
        <translation>Les cellules de destination contiennent déjà des données. Les écraser&#xa0;?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The grid was changed elsewhere; the undo history was cleared.</source>
        <translation>La grille a été modifiée ailleurs&#xa0;; l&apos;historique d&apos;annulation a été effacé.</translation>
    </message>
</context>
<context>
    <name>GridHeaders</name>
    <message>
        <location filename="../src/grid/grid_mapping.cpp" line="+16"/>
        <source>Tag</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Préf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masked</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPT SH</source>
        <translation>Décal. R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TS/DCS</source>
        <translation>TS/DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TX Pwr</source>
        <translation>Puiss. TX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dev</source>
        <translation>Excursion</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="+265"/>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <location filename="../src/tables/import_plan.cpp" line="+28"/>
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%n ligne ignorée&#xa0;: %1</numerusform>
            <numerusform>%n lignes ignorées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, ...</source>
        <translation>, ...</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>Nothing imported from %1</source>
        <translation>Rien importé de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to import from %1</source>
        <translation>Rien à importer de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n channels from %1</source>
        <translation>
            <numerusform>%n canal importé depuis %1</numerusform>
            <numerusform>%n canaux importés depuis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will import %n channels from %1</source>
        <translation>
            <numerusform>%n canal sera importé depuis %1</numerusform>
            <numerusform>%n canaux seront importés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> dans %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> dans %1 à %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n canal occupé a été remplacé</numerusform>
            <numerusform>; %n canaux occupés ont été remplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n canal occupé sera remplacé</numerusform>
            <numerusform>; %n canaux occupés seront remplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines of mixed modes taken in their analog mode: %1</source>
        <translation>
            <numerusform>%n ligne à modes mixtes reprise dans son mode analogique : %1</numerusform>
            <numerusform>%n lignes à modes mixtes reprises dans leur mode analogique : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines without a mode take their band&apos;s mode</source>
        <translation>
            <numerusform>%n ligne sans mode prend le mode de sa bande</numerusform>
            <numerusform>%n lignes sans mode prennent le mode de leur bande</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>modes the VR-120 cannot receive: %1</source>
        <translation>modes que le VR-120 ne peut pas recevoir : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode not known: %1</source>
        <translation>mode inconnu : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table has no lines under its header.</source>
        <translation>Le tableau n’a aucune ligne sous son en-tête.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no frequency the VR-120 can tune</source>
        <translation>aucune fréquence que le VR-120 peut accorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no column of the table holds the frequency</source>
        <translation>aucune colonne du tableau ne contient la fréquence</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency already in a channel</source>
        <translation>fréquence déjà dans un canal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no channel left after %1</source>
        <translation>plus aucun canal libre après %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines left out by choice</source>
        <translation>
            <numerusform>%n ligne omise par choix</numerusform>
            <numerusform>%n lignes omises par choix</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n lines left out: their %1 is none of %2</source>
        <translation>
            <numerusform>%n ligne écartée : sa colonne %1 ne vaut aucun de %2</numerusform>
            <numerusform>%n lignes écartées : leur colonne %1 ne vaut aucun de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines left out: farther than %1 km</source>
        <translation>
            <numerusform>%n ligne écartée : plus loin que %1 km</numerusform>
            <numerusform>%n lignes écartées : plus loin que %1 km</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distances from %1 to %2 km.</source>
        <translation>Distances de %1 à %2 km.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text read as %1.</source>
        <translation>Texte lu en %1.</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <location filename="../src/shell/language_settings.cpp" line="+39"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language changes when the program is started again.</source>
        <translation>La langue change au prochain démarrage du programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show frequencies with the locale&apos;s &amp;decimal mark</source>
        <translation>Afficher les fréquences avec le séparateur &amp;décimal local</translation>
    </message>
</context>
<context>
    <name>OpenChecks</name>
    <message>
        <location filename="../src/files/open_checks.cpp" line="+16"/>
        <source> Open it anyway?</source>
        <translation> L&apos;ouvrir quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a VR-120 image file (.120). Save the image into it? No chooses another name.</source>
        <translation>%1 n&apos;est pas un fichier d&apos;image mémoire VR-120 (.120). Y enregistrer l&apos;image mémoire&#xa0;? Non permet de choisir un autre nom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <location filename="../src/grid/clipboard_text.cpp" line="+35"/>
        <source>has no frequency</source>
        <translation>n&apos;a pas de fréquence</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>has a frequency of 1300 MHz or more</source>
        <translation>a une fréquence de 1300 MHz ou plus</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>line %1 %2</source>
        <translation>la ligne %1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Pasted %n rows</source>
        <translation>
            <numerusform>%n ligne collée</numerusform>
            <numerusform>%n lignes collées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing pasted</source>
        <translation>Rien n&apos;a été collé</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>; %n lines skipped: %1</source>
        <translation>
            <numerusform>; %n ligne ignorée&#xa0;: %1</numerusform>
            <numerusform>; %n lignes ignorées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n lines past row 640 left out</source>
        <translation>
            <numerusform>; %n ligne au-delà de la ligne 640 omise</numerusform>
            <numerusform>; %n lignes au-delà de la ligne 640 omises</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="+70"/>
        <source>%1 is a folder, not a serial port.</source>
        <translation>%1 est un dossier, pas un port série.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a file, not a serial port.</source>
        <translation>%1 est un fichier, pas un port série.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comm Port</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>There is no %1 on this computer now. OK keeps it for when the cable is plugged in.</source>
        <translation>Il n&apos;y a pas de %1 sur cet ordinateur pour l&apos;instant. OK le garde pour quand le câble sera branché.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+15"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>COM n is /dev/ttyS(n-1). USB cables appear as /dev/ttyUSBn or /dev/ttyACMn.</source>
        <translation>COM n correspond à /dev/ttyS(n-1). Les câbles USB apparaissent comme /dev/ttyUSBn ou /dev/ttyACMn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+140"/>
        <source> Choose a port from the list or type the device of the cable.</source>
        <translation> Choisissez un port dans la liste ou saisissez le périphérique du câble.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/print_commands.cpp" line="+28"/>
        <source>Export To PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source><byte value="xd"/>
Printing %n pages to </source>
        <translation>
            <numerusform><byte value="xd"/>
Impression de %n page vers </numerusform>
            <numerusform><byte value="xd"/>
Impression de %n pages vers </numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation> est le fichier d&apos;image mémoire en cours de modification.<byte value="xd"/>
Choisissez un autre nom pour le fichier PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation> existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The printer reported an error.</source>
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing to %1 failed: %2<byte value="xd"/>
%3 of the pages were sent to the printer.</source>
        <translation>L&apos;impression sur %1 a échoué&#xa0;: %2<byte value="xd"/>
%3 des pages ont été envoyées à l&apos;imprimante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+15"/>
        <location line="+23"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>No printer is installed, or none is set as the default printer.<byte value="xd"/>
The channel list can be saved with Export To PDF instead.</source>
        <translation>Aucune imprimante n&apos;est installée, ou aucune n&apos;est définie comme imprimante par défaut.<byte value="xd"/>
Vous pouvez enregistrer la liste des canaux avec Exporter en PDF à la place.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print to Default Printer...</source>
        <translation>Imprimer sur l&apos;imprimante par défaut...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 cannot be used.</source>
        <translation>L&apos;imprimante %1 ne peut pas être utilisée.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing is not available: its module could not be loaded.<byte value="xd"/>
%1</source>
        <translation>L&apos;impression n&apos;est pas disponible&#xa0;: son module n&apos;a pas pu être chargé.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export To PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>%n page exportée vers %1.</numerusform>
            <numerusform>%n pages exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The preview could not be made: </source>
        <translation>L&apos;aperçu n&apos;a pas pu être créé&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export To P&amp;DF...</source>
        <translation>Exporter en P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="+58"/>
        <source>Memory Range:</source>
        <translation>Plage de mémoires&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only channels in &amp;use</source>
        <translation>&amp;Uniquement les canaux utilisés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The memory range starts after it ends: row %1 comes after row %2.<byte value="xd"/>
Enter a first row no greater than the last.</source>
        <translation>La plage de mémoires commence après sa fin&#xa0;: la ligne %1 vient après la ligne %2.<byte value="xd"/>
Saisissez une première ligne qui ne dépasse pas la dernière.</translation>
    </message>
    <message>
        <location filename="../src/printing/print_render.cpp" line="+110"/>
        <source>The printer could not start the print job.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer la tâche d&apos;impression.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer could not start page %1.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer la page %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer could not finish the print job.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer la tâche d&apos;impression.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The memory range holds no channel in use to print.</source>
        <translation>La plage de mémoires ne contient aucun canal utilisé à imprimer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory range holds no rows to print.</source>
        <translation>La plage de mémoires ne contient aucune ligne à imprimer.</translation>
    </message>
    <message>
        <location filename="../src/printing/page_layout.cpp" line="+219"/>
        <source>%1 - Page %2 of %3</source>
        <translation>%1 - Page %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../src/shell/recovery.cpp" line="+71"/>
        <source>the image</source>
        <translation>l&apos;image mémoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DE120 Norvane was ended before the changes to %1 were saved. They were kept.<byte value="xd"/>
Do you want to open them?</source>
        <translation>DE120 Norvane a été fermé avant l&apos;enregistrement des modifications apportées à %1. Elles ont été conservées.<byte value="xd"/>
Voulez-vous les ouvrir&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>recovered changes</source>
        <translation>modifications récupérées</translation>
    </message>
</context>
<context>
    <name>SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="+22"/>
        <source>Search Band Memories</source>
        <translation>Mémoires des bandes de recherche</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lower</source>
        <translation>Inférieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Supérieure</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Sentences</name>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+30"/>
        <source>. </source>
        <translation>. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>SerialLine</name>
    <message>
        <location filename="../src/transfer/serial_line_qt.cpp" line="+92"/>
        <source>%1 has no low-latency setting: its driver passes received bytes on a little later, which the transfer allows for.</source>
        <translation>%1 n&apos;a pas de réglage de faible latence : son pilote transmet les octets reçus un peu plus tard, ce que le transfert prévoit.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the program at the other end of the pseudo-terminal closed it</source>
        <translation>le programme à l&apos;autre bout du pseudo-terminal l&apos;a fermé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is gone (the adapter was unplugged or the receiver switched off)</source>
        <translation>le périphérique a disparu (l&apos;adaptateur a été débranché ou le récepteur éteint)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line was hung up (the cable was pulled, or the adapter reset)</source>
        <translation>la ligne a été raccrochée (le câble a été retiré ou l&apos;adaptateur réinitialisé)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device stopped answering (the adapter may have been unplugged)</source>
        <translation>le périphérique ne répond plus (l&apos;adaptateur a peut-être été débranché)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You are not allowed to use %1. Add your user to the group &quot;%2&quot; that owns the device (for example: sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Vous n&apos;êtes pas autorisé à utiliser %1. Ajoutez votre utilisateur au groupe «&#xa0;%2&#xa0;» propriétaire du périphérique (par exemple&#xa0;: sudo usermod -aG %2 $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are not allowed to use %1: the device allows only its owner%2. Let the group &quot;dialout&quot; use the cable with a udev rule: put the line
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and plug it in again. Add your user to the group &quot;dialout&quot; (for example: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Vous n&apos;êtes pas autorisé à utiliser %1&#xa0;: le périphérique n&apos;autorise que son propriétaire%2. Autorisez le groupe «&#xa0;dialout&#xa0;» à utiliser le câble avec une règle udev&#xa0;: écrivez la ligne
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
dans /etc/udev/rules.d/60-vr120-cable.rules%5, puis débranchez le câble et rebranchez-le. Ajoutez votre utilisateur au groupe «&#xa0;dialout&#xa0;» (par exemple&#xa0;: sudo usermod -aG dialout $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (VVVV and PPPP are the cable&apos;s vendor and product id, as lsusb shows them: ID VVVV:PPPP)</source>
        <translation> (VVVV et PPPP sont les identifiants fabricant et produit du câble, tels que lsusb les affiche&#xa0;: ID VVVV:PPPP)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+174"/>
        <source>Could not open %1: it is not a serial device.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: ce n&apos;est pas un périphérique série.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-34"/>
        <location line="+12"/>
        <source>Invalid port number: there is no port %1.</source>
        <translation>Numéro de port non valide&#xa0;: il n&apos;y a pas de port %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permission denied. </source>
        <translation>Accès refusé. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+8"/>
        <source>Port already open: %1 is in use by another program.</source>
        <translation>Port déjà ouvert&#xa0;: %1 est utilisé par un autre programme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+5"/>
        <location line="+100"/>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+228"/>
        <source>The port %1 failed: %2</source>
        <translation>Défaillance du port %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-265"/>
        <source>Could not set %1 on %2: %3</source>
        <translation>Impossible de configurer %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>9600 baud</source>
        <translation>9600 bauds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>parité paire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 data bits</source>
        <translation>8 bits de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 stop bit</source>
        <translation>1 bit d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>pas de contrôle de flux</translation>
    </message>
    <message>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-195"/>
        <source>system error %1</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Low latency: the latency timer of %1 was %2 ms and is 1 ms from the next read on.</source>
        <translation>Faible latence&#xa0;: le temporisateur de latence de %1 était à %2 ms et passe à 1 ms dès la prochaine lecture.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low latency: the latency timer of %1 is %2 ms; setting it to 1 ms (Device Manager, the port&apos;s Port Settings, Advanced) makes reads faster.</source>
        <translation>Faible latence&#xa0;: le temporisateur de latence de %1 est à %2 ms&#xa0;; le régler à 1 ms (Gestionnaire de périphériques, Paramètres du port, Avancé) accélère la lecture.</translation>
    </message>
</context>
<context>
    <name>SetModeDialog</name>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+21"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-133"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+4"/>
        <source>Scan Mode</source>
        <translation>Mode de balayage</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+7"/>
        <source>Linked Scan Bands</source>
        <translation>Banques de balayage liées</translation>
    </message>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../src/settings/misc_settings.cpp" line="+21"/>
        <location line="+2"/>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bar</source>
        <translation>Barreau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Earphone</source>
        <translation>Écouteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single</source>
        <translation>Unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit</source>
        <translation>Limites</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Resume</source>
        <translation>Reprise du balayage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery Save</source>
        <translation>Économie de batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Width</source>
        <translation>Largeur de recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenuator</source>
        <translation>Atténuateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM Antenna</source>
        <translation>Antenne AM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Antenna</source>
        <translation>Antenne FM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Beep</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S-Meter Beep</source>
        <translation>Bip du S-mètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S-Meter Sens.</source>
        <translation>Sens. du S-mètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Search</source>
        <translation>Recherche intelligente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad Lock</source>
        <translation>Verrouillage du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Step</source>
        <translation>Pas rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>(value %1)</source>
        <translation>(valeur %1)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="+15"/>
        <source>&amp;Set Mode Settings...</source>
        <translation>Paramètres du mode &amp;Set...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Search Band Memories</source>
        <translation>Mémoires des bandes de &amp;recherche</translation>
    </message>
</context>
<context>
    <name>StockLists</name>
    <message>
        <location filename="../src/files/stock_lists.cpp" line="+27"/>
        <source>NOAA weather radio</source>
        <translation>Radio météo NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FRS/GMRS</source>
        <translation>FRS/GMRS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marine VHF (simplex)</source>
        <translation>VHF marine (simplex)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Stock List</source>
        <translation>Importer une liste prédéfinie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;List:</source>
        <translation>&amp;Liste&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into &amp;bank:</source>
        <translation>Dans la &amp;banque&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Bank %1 has too few empty channels for the list: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>La Bank %1 a trop peu de canaux vides pour la liste : %n canal utilisé serait remplacé. Le remplacer ?</numerusform>
            <numerusform>La Bank %1 a trop peu de canaux vides pour la liste : %n canaux utilisés seraient remplacés. Les remplacer ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="+45"/>
        <source>%1 (%2 km)</source>
        <translation>%1 (%2 km)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>left out: %1 km away</source>
        <translation>écartée&#xa0;: à %1 km</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out: no position given</source>
        <translation>écartée&#xa0;: pas de position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left out by the filter</source>
        <translation>écartée par le filtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out</source>
        <translation>omis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: mode %1 not known</source>
        <translation>ignorée : mode %1 inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1 cannot be received</source>
        <translation>ignoré&#xa0;: le mode %1 ne peut pas être reçu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>skipped: in a blocked range</source>
        <translation>ignoré&#xa0;: dans une plage bloquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: above 1299.99975 MHz</source>
        <translation>ignoré&#xa0;: au-dessus de 1299.99975 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: no frequency</source>
        <translation>ignoré&#xa0;: pas de fréquence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: already in %1</source>
        <translation>ignoré&#xa0;: déjà dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: no channel left</source>
        <translation>ignoré&#xa0;: plus aucun canal libre</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (analog of %2)</source>
        <translation>%1 (analogique de %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (band&apos;s mode)</source>
        <translation>%1 (mode de la bande)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> (replaces a channel in use)</source>
        <translation> (remplace un canal occupé)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Préf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+213"/>
        <source>Import Channels</source>
        <translation>Importer des canaux</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Open a CSV, TSV or semicolon file, or paste a table copied from a web page or a spreadsheet.</source>
        <translation>Ouvrez un fichier CSV, TSV ou à points-virgules, ou collez un tableau copié depuis une page web ou un tableur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Table</source>
        <translation>&amp;Coller un tableau</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Frequency column:</source>
        <translation>Colonne des &amp;fréquences&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tag column:</source>
        <translation>Colonne des &amp;noms&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode column:</source>
        <translation>Colonne des &amp;modes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ref column:</source>
        <translation>Colonne des &amp;préférences&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First empty channel</source>
        <translation>Premier canal libre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip the line</source>
        <translation>Ignorer la ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace that channel</source>
        <translation>Remplacer ce canal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First &amp;channel:</source>
        <translation>Premier c&amp;anal&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frequency already &amp;held:</source>
        <translation>Fréquence &amp;déjà mémorisée&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only &amp;within</source>
        <translation>&amp;Seulement à moins de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distance in km</source>
        <translation>Distance en km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;km of</source>
        <translation>&amp;km de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>latitude, longitude</source>
        <translation>latitude, longitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point in decimal degrees, latitude then longitude</source>
        <translation>Point en degrés décimaux, latitude puis longitude</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the chosen &amp;line</source>
        <translation>Depuis la &amp;ligne choisie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the point as latitude, longitude in decimal degrees, for example 39.96, -105.51.</source>
        <translation>Saisissez le point en latitude, longitude en degrés décimaux, par exemple 39.96, -105.51.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Take lines &amp;by:</source>
        <translation>Prendre les lignes s&amp;elon&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No column was found for the frequency: choose it above. The table&apos;s first lines as they are:</source>
        <translation>Aucune colonne trouvée pour la fréquence : choisissez-la ci-dessus. Les premières lignes du tableau telles quelles :</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+180"/>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Channel Tables (*.csv *.tsv *.txt)</source>
        <translation>Tableaux de canaux (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pasted table</source>
        <translation>le tableau collé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>tabs</source>
        <translation>tabulations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semicolons</source>
        <translation>points-virgules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>virgules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 lines, separated by %3%4.</source>
        <translation>%1&#xa0;: %2 lignes, séparées par des %3%4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, decimal commas</source>
        <translation>, virgule décimale</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Values of %1 to take</source>
        <translation>Valeurs de %1 à prendre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Import &amp;Channels...</source>
        <translation>Importer des &amp;canaux...</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="+73"/>
        <source>read from %1 at %2</source>
        <translation>lue depuis %1 à %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the transfer (Esc)</source>
        <translation>Arrêter le transfert (Échap)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: </source>
        <translation>Échec&#xa0;: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Started %1</source>
        <translation>Début %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ended %1 (%2 s): %3 bytes sent, %4 received</source>
        <translation>Fin %1 (%2 s)&#xa0;: %3 octets envoyés, %4 reçus</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;Read from VR-120</source>
        <translation>&amp;Lire depuis le VR-120</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Write To VR-120</source>
        <translation>É&amp;crire dans le VR-120</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Verify VR-120...</source>
        <translation>&amp;Vérifier le VR-120...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fast Read</source>
        <translation>Lecture &amp;rapide</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Verify the write now? Put the VR-120 in clone send mode as for a read, then click Yes.</source>
        <translation>Vérifier l&apos;écriture maintenant&#xa0;? Mettez le VR-120 en mode d&apos;envoi de clonage comme pour une lecture, puis cliquez sur Oui.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verified.</source>
        <translation>Vérifié.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120: identical.</source>
        <translation>Vérification du VR-120&#xa0;: contenu identique.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verified: the VR-120 holds exactly the image that was sent.</source>
        <translation>Vérifié&#xa0;: le VR-120 contient exactement l&apos;image mémoire envoyée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The VR-120 does not hold the image that was sent:<byte value="xd"/>
</source>
        <translation>Le VR-120 ne contient pas l&apos;image mémoire envoyée&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... et %n autre<byte value="xd"/>
</numerusform>
            <numerusform>... et %n autres<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write the image again?</source>
        <translation><byte value="xd"/>
Écrire de nouveau l&apos;image mémoire&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120: differences found.</source>
        <translation>Vérification du VR-120&#xa0;: différences trouvées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A transfer with the VR-120 is running in another tab. There is one cable: wait until that transfer has ended.</source>
        <translation>Un transfert avec le VR-120 est en cours dans un autre onglet. Il n&apos;y a qu&apos;un câble : attendez la fin de ce transfert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_port.cpp" line="+24"/>
        <source>The cable chosen as %1 is now on %2.</source>
        <translation>Le câble choisi comme %1 est maintenant sur %2.</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-325"/>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stops the transfer (Esc)</source>
        <translation>Arrête le transfert (Échap)</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+13"/>
        <source>Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.</source>
        <translation>Maintenez [Func] + [Band] enfoncées sur le VR-120 et allumez-le. L&apos;écran doit afficher RX TX.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press [Scan] on the VR-120. It should say R.</source>
        <translation>Appuyez sur [Scan] sur le VR-120. L&apos;écran doit afficher R.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-63"/>
        <source>Listening...</source>
        <translation>En attente des données...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+20"/>
        <source>Read from VR-120 complete.</source>
        <translation>Lecture depuis le VR-120 terminée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading from VR-120: %1% complete...</source>
        <translation>Lecture depuis le VR-120&#xa0;: %1&#xa0;% effectués...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing To VR-120: %1% complete...</source>
        <translation>Écriture dans le VR-120&#xa0;: %1&#xa0;% effectués...</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Read from VR-120 cancelled.</source>
        <translation>Lecture depuis le VR-120 annulée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read from VR-120 failed.</source>
        <translation>Échec de la lecture depuis le VR-120.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-8"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+3"/>
        <source>Write To VR-120 complete.</source>
        <translation>Écriture dans le VR-120 terminée.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Write To VR-120 cancelled.</source>
        <translation>Écriture dans le VR-120 annulée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write To VR-120 failed.</source>
        <translation>Échec de l&apos;écriture dans le VR-120.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify VR-120 complete.</source>
        <translation>Vérification du VR-120 terminée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 cancelled.</source>
        <translation>Vérification du VR-120 annulée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 failed.</source>
        <translation>Échec de la vérification du VR-120.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read From VR-120</source>
        <translation>Lire depuis le VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write To VR-120</source>
        <translation>Écrire dans le VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120</source>
        <translation>Vérifier le VR-120</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK to close this box.</source>
        <translation>Cliquez sur OK pour fermer cette fenêtre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press [Mode] on the VR-120 to start the read.</source>
        <translation>Appuyez sur [Mode] sur le VR-120 pour lancer la lecture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press [Mode] on the VR-120 to start the read (Ctrl+C stops waiting).</source>
        <translation>Appuyez sur [Mode] sur le VR-120 pour lancer la lecture (Ctrl+C arrête l&apos;attente).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK on this box to begin.</source>
        <translation>Cliquez sur OK dans cette fenêtre pour commencer.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Complete.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled: the window was closed.</source>
        <translation>Annulé&#xa0;: la fenêtre a été fermée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The read was cancelled and the image was left as it was.</source>
        <translation>La lecture a été annulée et l&apos;image mémoire est restée inchangée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was cancelled</source>
        <translation>L&apos;écriture a été annulée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was stopped before any block was sent.</source>
        <translation>L&apos;écriture a été arrêtée avant l&apos;envoi du moindre bloc.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed: </source>
        <translation>Échec&#xa0;: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable was unplugged or the port went away during the write</source>
        <translation>Le câble a été débranché ou le port a disparu pendant l&apos;écriture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cable was unplugged or the port went away during the read</source>
        <translation>Le câble a été débranché ou le port a disparu pendant la lecture</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.h" line="+27"/>
        <source>Press Enter to begin (Ctrl+C to cancel).</source>
        <translation>Appuyez sur Entrée pour commencer (Ctrl+C pour annuler).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The read was stopped and the image was left as it was.</source>
        <translation>La lecture a été arrêtée et l&apos;image mémoire est restée inchangée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The VR-120 holds a partial image. Run the write again.</source>
        <translation>Le VR-120 contient une image mémoire incomplète. Relancez l&apos;écriture.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="-389"/>
        <source>Edit Tag</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Freq</source>
        <translation>Modifier la fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Mode</source>
        <translation>Modifier le mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Pref</source>
        <translation>Modifier la préférence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Cells</source>
        <translation>Modifier les cellules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Tag</source>
        <translation>Couper le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Freq</source>
        <translation>Couper la fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Mode</source>
        <translation>Couper le mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Pref</source>
        <translation>Couper la préférence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort Channels</source>
        <translation>Trier les canaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Series</source>
        <translation>Remplir une série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Tags</source>
        <translation>Effacer les noms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix Channels</source>
        <translation>Corriger les canaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode Settings</source>
        <translation>Paramètres du mode Set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Band Memories</source>
        <translation>Mémoires des bandes de recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered Changes</source>
        <translation>Modifications récupérées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode %1</source>
        <translation>Définir le mode %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Pref %1</source>
        <translation>Définir la préférence %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Copy Channels</source>
        <translation>Copier les canaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry Differences</source>
        <translation>Reporter les différences</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../src/shell/view_menu.cpp" line="+112"/>
        <source>&amp;Colours</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System</source>
        <translation>S&amp;ystème</translation>
    </message>
</context>
<context>
    <name>WritePreview</name>
    <message numerus="yes">
        <location filename="../src/check/write_preview_commands.cpp" line="+31"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... et %n autre<byte value="xd"/>
</numerusform>
            <numerusform>... et %n autres<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write preview: no earlier read of the VR-120 on this port to compare with.</source>
        <translation>Aperçu de l&apos;écriture&#xa0;: aucune lecture antérieure du VR-120 sur ce port avec laquelle comparer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write Preview</source>
        <translation>Aperçu de l&apos;écriture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Check: </source>
        <translation><byte value="xd"/>
Vérification&#xa0;: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write this image to the VR-120?</source>
        <translation><byte value="xd"/>
Écrire cette image mémoire dans le VR-120&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/check/write_preview.cpp" line="+18"/>
        <source>banks %1</source>
        <translation>
            <numerusform>dans la banque %1</numerusform>
            <numerusform>dans les banques %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No earlier read of the VR-120: what it holds now is not known.</source>
        <translation>Aucune lecture antérieure du VR-120&#xa0;: son contenu actuel n&apos;est pas connu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing changes: the VR-120 already holds this image.</source>
        <translation>Rien ne change&#xa0;: le VR-120 contient déjà cette image mémoire.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n channels change in %1</source>
        <translation>
            <numerusform>%n canal change %1</numerusform>
            <numerusform>%n canaux changent %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n search-band limits change</source>
        <translation>
            <numerusform>%n limite de bande de recherche change</numerusform>
            <numerusform>%n limites de bande de recherche changent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other bytes change</source>
        <translation>
            <numerusform>%n autre octet change</numerusform>
            <numerusform>%n autres octets changent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>de120::BackupsModel</name>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="-112"/>
        <source>not an image</source>
        <translation>pas une image mémoire</translation>
    </message>
</context>
<context>
    <name>de120::CellEditor</name>
    <message>
        <location filename="../src/editor/cell_editor.cpp" line="+197"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1 is more than a channel can hold: the cell keeps %2 MHz.</source>
        <translation>%1 dépasse ce qu&apos;un canal peut contenir : la cellule garde %2 MHz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A frequency has at most %1 characters: the cell keeps %2 MHz.</source>
        <translation>Une fréquence a au plus %1 caractères : la cellule garde %2 MHz.</translation>
    </message>
</context>
<context>
    <name>de120::CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="-127"/>
        <source>Findings</source>
        <translation>Anomalies</translation>
    </message>
</context>
<context>
    <name>de120::FindBar</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="-218"/>
        <location line="+27"/>
        <location line="+24"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>A tag or frequency; Enter goes to the next match, Escape back to the grid</source>
        <translation>Un nom ou une fréquence&#xa0;; Entrée va à la correspondance suivante, Échap revient à la grille</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Find, %1</source>
        <translation>Rechercher, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find, %1, %2</source>
        <translation>Rechercher, %1, %2</translation>
    </message>
</context>
<context>
    <name>de120::GridModel</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="-118"/>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pref %1</source>
        <translation>Préf. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blank</source>
        <translation>vierge</translation>
    </message>
</context>
<context>
    <name>de120::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+68"/>
        <source>The DE120 data has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Les données DE120 ont été modifiées.<byte value="xd"/>
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+204"/>
        <location line="+1"/>
        <location line="+54"/>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is in a transfer with the VR-120. Close its tab once the transfer has ended.</source>
        <translation>%1 est en cours de transfert avec le VR-120. Fermez son onglet une fois le transfert terminé.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no image</source>
        <translation>aucune image mémoire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, modified</source>
        <translation>%1, modifiée</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open images</source>
        <translation>Images mémoire ouvertes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scroll Left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose Tab</source>
        <translation>&amp;Fermer l&apos;onglet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit Channels</source>
        <translation>Édition des &amp;canaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port...</source>
        <translation>&amp;Port...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Status Window</source>
        <translation>Afficher la fenêtre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen &amp;Images at Start</source>
        <translation>Rouvrir les &amp;images mémoire au démarrage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DE120 Settings</source>
        <translation>Paramètres &amp;DE120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transfer</source>
        <translation>&amp;Transfert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Next Tab</source>
        <translation>Onglet s&amp;uivant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Tab</source>
        <translation>Onglet &amp;précédent</translation>
    </message>
    <message>
        <location line="+289"/>
        <location line="+33"/>
        <location filename="../src/workspace/qt_seams.cpp" line="+23"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The changes to these images are not saved:</source>
        <translation>Les modifications de ces images mémoire ne sont pas enregistrées :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to save them?</source>
        <translation>Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).</source>
        <translation>Ouvrez une image mémoire (Fichier, Ouvrir) ou lisez votre VR-120 (Transfert, Lire depuis le VR-120).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>It was removed from the Recent Files list</source>
        <translation>Il a été retiré de la liste des fichiers récents</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is a channel list. Open an image or read your VR-120 first, then import the list into it.</source>
        <translation>%1 est une liste de canaux. Ouvrez d&apos;abord une image mémoire ou lisez votre VR-120, puis importez-y la liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import the channels of %1 into the image?</source>
        <translation>Importer les canaux de %1 dans l&apos;image mémoire&#xa0;?</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save File As..</source>
        <translation>Enregistrer le fichier sous..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VR-120 Files (*.120)</source>
        <translation>Fichiers VR-120 (*.120)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backups folder is kept by the program. Save the image in another folder.</source>
        <translation>Le dossier des sauvegardes est géré par le programme. Enregistrez l&apos;image mémoire dans un autre dossier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Saved to %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Not opened again: %1</source>
        <translation>Non rouvert : %1</translation>
    </message>
</context>
<context>
    <name>de120::PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="-214"/>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
</context>
<context>
    <name>de120::PrintRangeDialog</name>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="-74"/>
        <source>First memory</source>
        <translation>Première mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last memory</source>
        <translation>Dernière mémoire</translation>
    </message>
</context>
<context>
    <name>de120::SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="-21"/>
        <source>%1, lower limit</source>
        <translation>%1, limite inférieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, lower limit mode</source>
        <translation>%1, mode de la limite inférieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit</source>
        <translation>%1, limite supérieure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit mode</source>
        <translation>%1, mode de la limite supérieure</translation>
    </message>
</context>
<context>
    <name>de120::TableImportDialog</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="-385"/>
        <source>Channels to import</source>
        <translation>Canaux à importer</translation>
    </message>
</context>
</TS>
