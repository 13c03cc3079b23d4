<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/shell/about_dialog.cpp" line="+12"/>
        <source>About...</source>
        <translation>Über...</translation>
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
        <translation>Si&amp;cherungen...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>copy of </source>
        <translation>Kopie von </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backup not written: </source>
        <translation>Sicherung nicht geschrieben: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No backup of %1 could be made:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it without a backup?</source>
        <translation>Von %1 konnte keine Sicherung angelegt werden:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Datei ohne Sicherung ersetzen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="+66"/>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels in use</source>
        <translation>Belegte Kanäle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Folder</source>
        <translation>&amp;Ordner anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file manager could show the folder. The backups are in %1; the path was copied to the clipboard.</source>
        <translation>Kein Dateimanager konnte den Ordner anzeigen. Die Sicherungen liegen in %1; der Pfad wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <location filename="../src/bandmap/band_map_widget.cpp" line="+33"/>
        <location line="+133"/>
        <source>Band Map</source>
        <translation>Bandkarte</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Band Map</source>
        <translation>&amp;Bandkarte</translation>
    </message>
    <message>
        <location filename="../src/bandmap/band_map_layout.cpp" line="+183"/>
        <source>Search</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <location filename="../src/check/band_plan.cpp" line="+19"/>
        <source>AM broadcast</source>
        <translation>AM-Rundfunk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FM broadcast</source>
        <translation>UKW-Rundfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aviation</source>
        <translation>Flugfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>Amateurfunk 2 m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>marine</source>
        <translation>Seefunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA</source>
        <translation>NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>amateur 70 cm</source>
        <translation>Amateurfunk 70 cm</translation>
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
        <translation>unter 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>broadcast AM</source>
        <translation>AM-Rundfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF low</source>
        <translation>VHF-Landfunk (unten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM broadcast</source>
        <translation>UKW-Rundfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aeronautical</source>
        <translation>Flugfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>Amateurfunk 2 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF high</source>
        <translation>VHF-Landfunk (oben)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marine VHF</source>
        <translation>Seefunk (UKW)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA weather</source>
        <translation>NOAA-Wetterfunk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile UHF</source>
        <translation>UHF-Landfunk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>amateur 70 cm</source>
        <translation>Amateurfunk 70 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PMR446</source>
        <translation>PMR446</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile 800 MHz</source>
        <translation>Landfunk 800 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>land-mobile 900 MHz</source>
        <translation>Landfunk 900 MHz</translation>
    </message>
</context>
<context>
    <name>BulkEditing</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="+39"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sort Channels</source>
        <translation>Kanäle sortieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Absteigend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+42"/>
        <source>Fill Series</source>
        <translation>Reihe füllen</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>From:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start (MHz):</source>
        <translation>&amp;Start (MHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tep (kHz):</source>
        <translation>S&amp;chrittweite (kHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Count:</source>
        <translation>A&amp;nzahl:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag &amp;prefix:</source>
        <translation>Namens&amp;präfix:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tag or frequency</source>
        <translation>Name oder Frequenz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>0 of 0</source>
        <translation>0 von 0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 - %3</source>
        <translation>%1 von %2 – %3</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Sort Channels...</source>
        <translation>Kanäle &amp;sortieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>S&amp;uchen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set &amp;Mode</source>
        <translation>&amp;Modus setzen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set P&amp;ref</source>
        <translation>&amp;Vorzug setzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;On</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ff</source>
        <translation>O&amp;ff</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lear Tags</source>
        <translation>&amp;Namen löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill S&amp;eries...</source>
        <translation>Reihe fü&amp;llen...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select the rows first (click the row numbers).</source>
        <translation>Wählen Sie zuerst die Zeilen aus (Zeilennummern anklicken).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorted %1.</source>
        <translation>%1 sortiert.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>There are too few empty channels from %1 on for the series: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Ab %1 gibt es zu wenige leere Kanäle für die Reihe: %n belegter Kanal würde ersetzt. Ersetzen?</numerusform>
            <numerusform>Ab %1 gibt es zu wenige leere Kanäle für die Reihe: %n belegte Kanäle würden ersetzt. Ersetzen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CableTest</name>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="+19"/>
        <source>Test Cable</source>
        <translation>Kabel testen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test &amp;Cable...</source>
        <translation>&amp;Kabel testen...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Cable on %1</source>
        <translation>Kabeltest an %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port: %1</source>
        <translation>Schnittstelle: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable works.</source>
        <translation>Das Kabel funktioniert.</translation>
    </message>
</context>
<context>
    <name>ChannelCheck</name>
    <message>
        <location filename="../src/check/channel_check.cpp" line="+35"/>
        <source>no mode</source>
        <translation>kein Modus</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>no tag, while %1 of the bank&apos;s %n other channels have one</source>
        <translation>
            <numerusform>kein Name, obwohl %1 von %n weiteren Kanal der Bank einen hat</numerusform>
            <numerusform>kein Name, obwohl %1 der %n weiteren Kanäle der Bank einen haben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search band %1: %2</source>
        <translation>Suchband %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%n findings.</source>
        <translation>
            <numerusform>%n Befund.</numerusform>
            <numerusform>%n Befunde.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WFM is not used %1 (use AM or NFM)</source>
        <translation>WFM ist %1 nicht üblich (AM oder NFM verwenden)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 expected in the %2 band, stored as %3</source>
        <translation>%1 erwartet im Band %2, gespeichert als %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>lower limit %1 lies above the upper limit %2</source>
        <translation>untere Grenze %1 liegt über der oberen Grenze %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 also in %2</source>
        <translation>%1 auch in %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>tag &quot;%1&quot; has characters the VR-120 does not show</source>
        <translation>Name „%1“ enthält Zeichen, die der VR-120 nicht anzeigt</translation>
    </message>
</context>
<context>
    <name>ChannelCopy</name>
    <message>
        <location filename="../src/grid/channel_copy.cpp" line="+109"/>
        <source>Nothing copied from %1</source>
        <translation>Nichts aus %1 kopiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to copy from %1</source>
        <translation>Nichts aus %1 zu kopieren</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Copied %n channels from %1</source>
        <translation>
            <numerusform>%n Kanal aus %1 kopiert</numerusform>
            <numerusform>%n Kanäle aus %1 kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will copy %n channels from %1</source>
        <translation>
            <numerusform>%n Kanal wird aus %1 kopiert</numerusform>
            <numerusform>%n Kanäle werden aus %1 kopiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> (nach %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> (nach %1 bis %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n belegter Kanal wurde ersetzt</numerusform>
            <numerusform>; %n belegte Kanäle wurden ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n belegter Kanal wird ersetzt</numerusform>
            <numerusform>; %n belegte Kanäle werden ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels skipped: frequency already in a channel</source>
        <translation>
            <numerusform>%n Kanal übersprungen: Frequenz schon in einem Kanal</numerusform>
            <numerusform>%n Kanäle übersprungen: Frequenz schon in einem Kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n channels skipped: no channel left after %1</source>
        <translation>
            <numerusform>%n Kanal übersprungen: kein Kanal mehr frei nach %1</numerusform>
            <numerusform>%n Kanäle übersprungen: kein Kanal mehr frei nach %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen rows hold no channel.</source>
        <translation>Die gewählten Zeilen enthalten keinen Kanal.</translation>
    </message>
</context>
<context>
    <name>ChannelCopyDialog</name>
    <message>
        <location filename="../src/editor/channel_copy_dialog.cpp" line="+46"/>
        <source>Copy Channels To</source>
        <translation>Kanäle kopieren nach</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 to %2 of %3: %n channels in use</source>
        <translation>
            <numerusform>%1 bis %2 von %3: %n belegter Kanal</numerusform>
            <numerusform>%1 bis %2 von %3: %n belegte Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first empty channel</source>
        <translation>Der erste leere Kanal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A frequency the image holds already</source>
        <translation>Eine Frequenz, die das Speicherabbild schon hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip it</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep it as well</source>
        <translation>Eben&amp;falls behalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace that channel</source>
        <translation>Diesen Kanal e&amp;rsetzen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Into:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First channel:</source>
        <translation>&amp;Erster Kanal:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Ch&amp;annels To...</source>
        <translation>Kanäle kop&amp;ieren nach...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the current image</source>
        <translation>das aktuelle Speicherabbild</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="+27"/>
        <source>Set mode to %1</source>
        <translation>Modus auf %1 setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the tag</source>
        <translation>Namen löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set tag to %1</source>
        <translation>Namen auf %1 setzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Swap the limits</source>
        <translation>Grenzen tauschen</translation>
    </message>
    <message>
        <location filename="../src/check/channel_check.cpp" line="-102"/>
        <source>No findings.</source>
        <translation>Keine Befunde.</translation>
    </message>
    <message>
        <location filename="../src/check/check_window.cpp" line="+18"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search band</source>
        <translation>Suchband</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tag</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check Channels</source>
        <translation>Kanäle prüfen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a finding to go to its channel</source>
        <translation>Doppelklick auf einen Befund springt zu seinem Kanal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fix</source>
        <translation>&amp;Korrigieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply the fixes ticked, as one step Undo takes back</source>
        <translation>Die angehakten Korrekturen anwenden, als ein Schritt, den Rückgängig zurücknimmt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>Fixed %n of the findings.</source>
        <translation>
            <numerusform>%n Befund korrigiert.</numerusform>
            <numerusform>%n Befunde korrigiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;heck Channels...</source>
        <translation>Kanäle &amp;prüfen...</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+23"/>
        <source>open each IMAGE and save it as the OUT after it in normal form (&quot;.120&quot; added when OUT has no &quot;.&quot;); a failed pair writes nothing and the others go on</source>
        <translation>jedes IMAGE öffnen und als das folgende OUT in Normalform speichern („.120“ angehängt, wenn OUT keinen „.“ enthält); ein fehlgeschlagenes Paar schreibt nichts, die übrigen laufen weiter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print each frequency text as the editor normalises it</source>
        <translation>jeden Frequenztext so ausgeben, wie der Editor ihn normalisiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the channels in use of IMAGE to the list CSV in the own layout (default) or the CHIRP layout (&quot;.csv&quot; added when CSV has no &quot;.&quot;)</source>
        <translation>die belegten Kanäle von IMAGE in die Liste CSV schreiben, im eigenen Format (Standard) oder im CHIRP-Format („.csv“ angehängt, wenn CSV keinen „.“ enthält)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); any other table with a frequency column goes into the channels from ROW (default the first empty one), a frequency already held skipped (default), kept as well or replacing that channel</source>
        <translation>die Liste CSV (eigenes oder CHIRP-Format, an der Kopfzeile erkannt) in IMAGE einfügen und das Ergebnis als OUT speichern („.120“ angehängt, wenn OUT keinen „.“ enthält); jede andere Tabelle mit einer Frequenzspalte kommt in die Kanäle ab ROW (Standard: der erste leere), eine schon vorhandene Frequenz wird übersprungen (Standard), ebenfalls behalten oder ersetzt diesen Kanal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;)</source>
        <translation>die Kanäle der Zeilen FIRST bis LAST sortieren (Standard 1-640) und das Ergebnis als OUT speichern („.120“ angehängt, wenn OUT keinen „.“ enthält)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write the printed channel list of IMAGE, the channels in use of rows START to END (default all 640; a row 1..640 or &quot;Bank 2 - 5&quot;), to PDF (&quot;.pdf&quot; added when PDF has no &quot;.&quot;); --empty-rows: every row of the range, empty channels included</source>
        <translation>die gedruckte Kanalliste von IMAGE, die belegten Kanäle der Zeilen START bis END (Vorgabe alle 640; eine Zeile 1..640 oder &quot;Bank 2 - 5&quot;), als PDF schreiben (&quot;.pdf&quot; angehängt, wenn PDF keinen &quot;.&quot; enthält); --empty-rows: jede Zeile des Bereichs, leere Kanäle eingeschlossen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>clone read: receive the VR-120&apos;s memory over PORT (&quot;1&quot;..&quot;12&quot; or a device name) and save it as OUT exactly as received (&quot;.120&quot; added when OUT has no &quot;.&quot;); a backup of it, and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire&apos;s pace, back to the standard pace on the first anomaly</source>
        <translation>Klon-Lesen: den Speicher des VR-120 über PORT („1“..„12“ oder ein Gerätename) empfangen und genau wie empfangen als OUT speichern („.120“ angehängt, wenn OUT keinen „.“ enthält); eine Sicherung davon und der Datei, die OUT ersetzt, wird aufbewahrt, außer mit --no-backup; --fast: im Tempo der Leitung, zurück zum Standardtempo bei der ersten Auffälligkeit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT</source>
        <translation>Klon-Schreiben: IMAGE in Normalform an den VR-120 senden, der an PORT im Klonmodus wartet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clone read from PORT and compare with what &apos;de120 write PORT IMAGE&apos; sends (0 equal, 1 different, 2 trouble)</source>
        <translation>Klon-Lesen von PORT und Vergleich mit dem, was &apos;de120 write PORT IMAGE&apos; sendet (0 gleich, 1 verschieden, 2 Problem)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>list the automatic backups, newest first: date time, kind, channels in use, path</source>
        <translation>die automatischen Sicherungen auflisten, neueste zuerst: Datum Uhrzeit, Art, belegte Kanäle, Pfad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print what differs between the images A and B (0 equal, 1 different, 2 trouble)</source>
        <translation>ausgeben, was sich zwischen den Speicherabbildern A und B unterscheidet (0 gleich, 1 verschieden, 2 Problem)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing found, 1 findings, 2 trouble)</source>
        <translation>die Kanäle von IMAGE prüfen: ein Befund je Zeile, der schwerste zuerst, dann die Anzahl (0 nichts gefunden, 1 Befunde, 2 Problem)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or PNG</source>
        <translation>die Bandkarte von IMAGE zeichnen (die Kanäle auf einer Frequenzachse, eine Spur je Bank) als SVG oder PNG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)</source>
        <translation>prüfen, ob das Klonkabel an PORT das Gesendete zurückgibt (0 funktioniert, 1 nicht, 2 Problem)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edits VR-120 clone memory images (.120 files) from the command line.</source>
        <translation>Bearbeitet Klon-Speicherabbilder des VR-120 (.120-Dateien) auf der Kommandozeile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A command refuses an IMAGE that plainly is not an image (a CSV list, a PDF, text)
unless --force is given.</source>
        <translation>Ein Befehl weist ein IMAGE ab, das offensichtlich kein Speicherabbild ist (eine CSV-Liste, ein PDF, Text),
es sei denn, --force ist angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit status: 0 on success, 1 on failure, 2 for bad arguments.</source>
        <translation>Rückgabewert: 0 bei Erfolg, 1 bei Fehlschlag, 2 bei falschen Argumenten.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;de120 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;de120 --help&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de120: unknown command &apos;%1&apos;</source>
        <translation>de120: unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_print.cpp" line="+46"/>
        <source>de120: START and END are channel rows 1 to 640 or &quot;Bank 0 - 0&quot; to &quot;Bank 9 - 63&quot;</source>
        <translation>de120: START und END sind Kanalzeilen 1 bis 640 oder &quot;Bank 0 - 0&quot; bis &quot;Bank 9 - 63&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="-165"/>
        <source>copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as SRC holds it, into DST from row ROW on (default the first empty one) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); a frequency DST holds already is skipped (default), kept as well or replaces that channel</source>
        <translation>die belegten Kanäle der Zeilen FIRST bis LAST von SRC (Standard 1-640), jedes Byte wie in SRC, ab Zeile ROW (Standard: die erste leere) in DST kopieren und das Ergebnis als OUT speichern („.120“ angehängt, wenn OUT keinen „.“ enthält); eine Frequenz, die DST schon hat, wird übersprungen (Standard), ebenfalls behalten oder ersetzt diesen Kanal</translation>
    </message>
</context>
<context>
    <name>CloneProtocol</name>
    <message numerus="yes">
        <location filename="../src/transfer/clone_protocol.cpp" line="+45"/>
        <source>The VR-120 did not answer within %n seconds: its clone send never started. Check the cable and the port, then run the read again and press [Mode] on the VR-120.</source>
        <translation>
            <numerusform>Der VR-120 hat nicht innerhalb von %n Sekunde geantwortet: Sein Klon-Senden hat nie begonnen. Prüfen Sie Kabel und Schnittstelle, starten Sie das Lesen erneut und drücken Sie am VR-120 [Mode].</numerusform>
            <numerusform>Der VR-120 hat nicht innerhalb von %n Sekunden geantwortet: Sein Klon-Senden hat nie begonnen. Prüfen Sie Kabel und Schnittstelle, starten Sie das Lesen erneut und drücken Sie am VR-120 [Mode].</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The VR-120 answered %n times without sending block %1</source>
        <translation>
            <numerusform>Der VR-120 hat %n-mal geantwortet, ohne Block %1 zu senden</numerusform>
            <numerusform>Der VR-120 hat %n-mal geantwortet, ohne Block %1 zu senden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 did not answer for %n seconds (%1)</source>
        <translation>
            <numerusform>Der VR-120 hat %n Sekunde lang nicht geantwortet (%1)</numerusform>
            <numerusform>Der VR-120 hat %n Sekunden lang nicht geantwortet (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 kept sending for %n seconds after an answer</source>
        <translation>
            <numerusform>Der VR-120 hat nach einer Antwort noch %n Sekunde weitergesendet</numerusform>
            <numerusform>Der VR-120 hat nach einer Antwort noch %n Sekunden weitergesendet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+207"/>
        <source>What came on the port is not the VR-120&apos;s opening message (%1)</source>
        <translation>Was an der Schnittstelle ankam, ist nicht die Eröffnungsnachricht des VR-120 (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the port is the one the clone cable is plugged into</source>
        <translation>Prüfen Sie, ob das Klonkabel an dieser Schnittstelle steckt</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>after the last block</source>
        <translation>nach dem letzten Block</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at block %1 of %2</source>
        <translation>bei Block %1 von %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The VR-120 sent block %1 where block %2 was due</source>
        <translation>Der VR-120 sandte Block %1, fällig war Block %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Block %1 from the VR-120 has a bad checksum (%2 received, %3 computed)</source>
        <translation>Block %1 vom VR-120 hat eine falsche Prüfsumme (%2 empfangen, %3 berechnet)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run the read again</source>
        <translation>Starten Sie das Lesen erneut</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+53"/>
        <location line="+56"/>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Compare With </source>
        <translation>Vergleich mit </translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+70"/>
        <source>This image</source>
        <translation>Dieses Speicherabbild</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Identical</source>
        <translation>Identisch</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/compare/image_compare.cpp" line="+240"/>
        <source>Other bytes</source>
        <translation>Weitere Bytes</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-213"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Set mode: %1</source>
        <translation>Set-Modus: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Search band %1 lower</source>
        <translation>Suchband %1 unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search band %1 upper</source>
        <translation>Suchband %1 oben</translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n differ (%1)</source>
        <translation>
            <numerusform>%n unterschiedlich (%1)</numerusform>
            <numerusform>%n unterschiedlich (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The images are identical.</source>
        <translation>Die Speicherabbilder sind identisch.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n settings</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n weiteres Byte</numerusform>
            <numerusform>%n weitere Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 differ</source>
        <translation>
            <numerusform>%1 unterscheidet sich</numerusform>
            <numerusform>%1 unterscheiden sich</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+10"/>
        <source>&amp;Into:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;Row</source>
        <translation>Zeile &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;All</source>
        <translation>&amp;Alle übernehmen</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>An image file...</source>
        <translation>Eine Speicherabbild-Datei...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare this image &amp;with:</source>
        <translation>Dieses Speicherabbild vergleichen &amp;mit:</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/files/csv_commands.cpp" line="+78"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the CSV file.</source>
        <translation> ist die gerade bearbeitete Abbilddatei.<byte value="xd"/>
Wählen Sie einen anderen Namen für die CSV-Datei.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>CHIRP CSV (*.csv)</source>
        <translation>CHIRP-CSV (*.csv)</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>Exported %n channels to %1.</source>
        <translation>
            <numerusform>%n Kanal nach %1 exportiert.</numerusform>
            <numerusform>%n Kanäle nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import From .CSV...</source>
        <translation>Aus .CSV &amp;importieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export To .CSV...</source>
        <translation>Nach .CSV &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import S&amp;tock List...</source>
        <translation>Vorgefertigte &amp;Liste importieren...</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message numerus="yes">
        <location filename="../src/files/csv_format.cpp" line="+771"/>
        <source>Imported %n channels from %1; %2</source>
        <translation>
            <numerusform>%n Kanal aus %1 importiert; %2</numerusform>
            <numerusform>%n Kanäle aus %1 importiert; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines skipped.</source>
        <translation>
            <numerusform>%n Zeile übersprungen.</numerusform>
            <numerusform>%n Zeilen übersprungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <location filename="../src/shell/desktop_commands.cpp" line="+37"/>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The user guide is not installed with this copy of the program. It is the file docs/guide.md of the program&apos;s sources.</source>
        <translation>Das Benutzerhandbuch ist mit dieser Kopie des Programms nicht installiert. Es ist die Datei docs/guide.md in den Quellen des Programms.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DE120 Norvane User Guide</source>
        <translation>DE120 Norvane – Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/base/error.cpp" line="+12"/>
        <source>File not found: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission denied: </source>
        <translation>Zugriff verweigert: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Disk full: </source>
        <translation>Datenträger voll: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path/File access error: </source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: </source>
        <translation>Pfad nicht gefunden: </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Out of memory: </source>
        <translation>Nicht genügend Speicher: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device I/O error: </source>
        <translation>E/A-Fehler des Geräts: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input past end of file: </source>
        <translation>Lesen über das Dateiende hinaus: </translation>
    </message>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+45"/>
        <location filename="../src/workspace/ui.h" line="+33"/>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="-29"/>
        <location filename="../src/workspace/ui.h" line="+1"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <location filename="../src/workspace/file_chooser.h" line="+28"/>
        <source>VR-120 Files (*.120 *.tk1)</source>
        <translation>VR-120-Dateien (*.120 *.tk1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>FillSeries</name>
    <message>
        <location filename="../src/grid/bulk_edit.cpp" line="+218"/>
        <source>The start frequency must be a number of MHz from 0 to 1299.99750.</source>
        <translation>Die Startfrequenz muss eine Zahl in MHz von 0 bis 1299.99750 sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step must not be 0.</source>
        <translation>Die Schrittweite darf nicht 0 sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mode must be NFM, WFM or AM.</source>
        <translation>Der Modus muss NFM, WFM oder AM sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The count must be at least 1.</source>
        <translation>Die Anzahl muss mindestens 1 sein.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The series would run past %1: at most %n channels fit from this row.</source>
        <translation>
            <numerusform>Die Reihe würde über %1 hinauslaufen: Ab dieser Zeile passt höchstens %n Kanal.</numerusform>
            <numerusform>Die Reihe würde über %1 hinauslaufen: Ab dieser Zeile passen höchstens %n Kanäle.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The series would leave the receiver&apos;s range (0 to 1299.99750 MHz) at channel %1.</source>
        <translation>Die Reihe würde bei Kanal %1 den Bereich des Empfängers (0 bis 1299.99750 MHz) verlassen.</translation>
    </message>
</context>
<context>
    <name>GridEditing</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="+148"/>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Move the selected rows up</source>
        <translation>Die ausgewählten Zeilen nach oben verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move the selected rows down</source>
        <translation>Die ausgewählten Zeilen nach unten verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected rows</source>
        <translation>Die ausgewählten Zeilen löschen</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>There is already data in the cells to be pasted to. Overwrite?</source>
        <translation>In den Zellen, in die eingefügt wird, stehen bereits Daten. Überschreiben?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The grid was changed elsewhere; the undo history was cleared.</source>
        <translation>Die Tabelle wurde an anderer Stelle geändert; der Rückgängig-Verlauf wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>GridHeaders</name>
    <message>
        <location filename="../src/grid/grid_mapping.cpp" line="+16"/>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Vorzug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masked</source>
        <translation>Ausgebl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPT SH</source>
        <translation>Ablage-R.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TS/DCS</source>
        <translation>TS/DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TX Pwr</source>
        <translation>Sendeleistung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dev</source>
        <translation>Hub</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="+265"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <location filename="../src/tables/import_plan.cpp" line="+28"/>
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%n Zeile übersprungen: %1</numerusform>
            <numerusform>%n Zeilen übersprungen: %1</numerusform>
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
        <translation>Nichts aus %1 importiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to import from %1</source>
        <translation>Nichts aus %1 zu importieren</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n channels from %1</source>
        <translation>
            <numerusform>%n Kanal aus %1 importiert</numerusform>
            <numerusform>%n Kanäle aus %1 importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will import %n channels from %1</source>
        <translation>
            <numerusform>%n Kanal wird aus %1 importiert</numerusform>
            <numerusform>%n Kanäle werden aus %1 importiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> (nach %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> (nach %1 bis %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n belegter Kanal wurde ersetzt</numerusform>
            <numerusform>; %n belegte Kanäle wurden ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n belegter Kanal wird ersetzt</numerusform>
            <numerusform>; %n belegte Kanäle werden ersetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines of mixed modes taken in their analog mode: %1</source>
        <translation>
            <numerusform>%n Zeile mit gemischten Modi in ihrem analogen Modus übernommen: %1</numerusform>
            <numerusform>%n Zeilen mit gemischten Modi in ihrem analogen Modus übernommen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines without a mode take their band&apos;s mode</source>
        <translation>
            <numerusform>%n Zeile ohne Modus erhält den Modus ihres Bandes</numerusform>
            <numerusform>%n Zeilen ohne Modus erhalten den Modus ihres Bandes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>modes the VR-120 cannot receive: %1</source>
        <translation>Modi, die der VR-120 nicht empfangen kann: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode not known: %1</source>
        <translation>Modus unbekannt: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table has no lines under its header.</source>
        <translation>Die Tabelle hat unter ihrer Kopfzeile keine Zeilen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no frequency the VR-120 can tune</source>
        <translation>keine Frequenz, die der VR-120 einstellen kann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no column of the table holds the frequency</source>
        <translation>keine Spalte der Tabelle enthält die Frequenz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency already in a channel</source>
        <translation>Frequenz schon in einem Kanal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no channel left after %1</source>
        <translation>kein Kanal mehr frei nach %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines left out by choice</source>
        <translation>
            <numerusform>%n Zeile abgewählt</numerusform>
            <numerusform>%n Zeilen abgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n lines left out: their %1 is none of %2</source>
        <translation>
            <numerusform>%n Zeile ausgelassen: ihr Feld %1 ist keiner der Werte %2</numerusform>
            <numerusform>%n Zeilen ausgelassen: ihr Feld %1 ist keiner der Werte %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines left out: farther than %1 km</source>
        <translation>
            <numerusform>%n Zeile ausgelassen: weiter als %1 km</numerusform>
            <numerusform>%n Zeilen ausgelassen: weiter als %1 km</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distances from %1 to %2 km.</source>
        <translation>Entfernungen von %1 bis %2 km.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text read as %1.</source>
        <translation>Text als %1 gelesen.</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <location filename="../src/shell/language_settings.cpp" line="+39"/>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language changes when the program is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Takes effect at the next start</source>
        <translation>Wirkt ab dem nächsten Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show frequencies with the locale&apos;s &amp;decimal mark</source>
        <translation>Frequenzen mit dem &amp;Dezimalzeichen der Region anzeigen</translation>
    </message>
</context>
<context>
    <name>OpenChecks</name>
    <message>
        <location filename="../src/files/open_checks.cpp" line="+16"/>
        <source> Open it anyway?</source>
        <translation> Trotzdem öffnen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a VR-120 image file (.120). Save the image into it? No chooses another name.</source>
        <translation>%1 ist keine VR-120-Abbilddatei (.120). Das Speicherabbild trotzdem darin speichern? Mit „Nein“ wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <location filename="../src/grid/clipboard_text.cpp" line="+35"/>
        <source>has no frequency</source>
        <translation>hat keine Frequenz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>has a frequency of 1300 MHz or more</source>
        <translation>hat eine Frequenz von 1300 MHz oder mehr</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>line %1 %2</source>
        <translation>Zeile %1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Pasted %n rows</source>
        <translation>
            <numerusform>%n Zeile eingefügt</numerusform>
            <numerusform>%n Zeilen eingefügt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing pasted</source>
        <translation>Nichts eingefügt</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>; %n lines skipped: %1</source>
        <translation>
            <numerusform>; %n Zeile übersprungen: %1</numerusform>
            <numerusform>; %n Zeilen übersprungen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n lines past row 640 left out</source>
        <translation>
            <numerusform>; %n Zeile nach Zeile 640 ausgelassen</numerusform>
            <numerusform>; %n Zeilen nach Zeile 640 ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="+70"/>
        <source>%1 is a folder, not a serial port.</source>
        <translation>%1 ist ein Ordner, keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a file, not a serial port.</source>
        <translation>%1 ist eine Datei, keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comm Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>There is no %1 on this computer now. OK keeps it for when the cable is plugged in.</source>
        <translation>%1 gibt es auf diesem Computer gerade nicht. OK behält es für die Zeit, wenn das Kabel eingesteckt ist.</translation>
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
        <translation>COM n ist /dev/ttyS(n-1). USB-Kabel erscheinen als /dev/ttyUSBn oder /dev/ttyACMn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+140"/>
        <source> Choose a port from the list or type the device of the cable.</source>
        <translation> Wählen Sie eine Schnittstelle aus der Liste oder geben Sie das Gerät des Kabels ein.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/print_commands.cpp" line="+28"/>
        <source>Export To PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source><byte value="xd"/>
Printing %n pages to </source>
        <translation>
            <numerusform><byte value="xd"/>
%n Seite wird gedruckt auf </numerusform>
            <numerusform><byte value="xd"/>
%n Seiten werden gedruckt auf </numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation> ist die gerade bearbeitete Abbilddatei.<byte value="xd"/>
Wählen Sie einen anderen Namen für die PDF-Datei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation> ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing to %1 failed: %2<byte value="xd"/>
%3 of the pages were sent to the printer.</source>
        <translation>Drucken auf %1 fehlgeschlagen: %2<byte value="xd"/>
%3 der Seiten wurden an den Drucker gesendet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+15"/>
        <location line="+23"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>No printer is installed, or none is set as the default printer.<byte value="xd"/>
The channel list can be saved with Export To PDF instead.</source>
        <translation>Es ist kein Drucker installiert oder keiner als Standarddrucker festgelegt.<byte value="xd"/>
Die Kanalliste lässt sich stattdessen mit „Als PDF exportieren“ speichern.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print to Default Printer...</source>
        <translation>Auf dem Standarddrucker drucken...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 cannot be used.</source>
        <translation>Der Drucker %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing is not available: its module could not be loaded.<byte value="xd"/>
%1</source>
        <translation>Drucken ist nicht möglich: sein Modul konnte nicht geladen werden.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export To PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>%n Seite nach %1 exportiert.</numerusform>
            <numerusform>%n Seiten nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print Preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The preview could not be made: </source>
        <translation>Die Vorschau konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view...</source>
        <translation>D&amp;ruckvorschau...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export To P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="+58"/>
        <source>Memory Range:</source>
        <translation>Speicherbereich:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only channels in &amp;use</source>
        <translation>Nur &amp;belegte Kanäle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The memory range starts after it ends: row %1 comes after row %2.<byte value="xd"/>
Enter a first row no greater than the last.</source>
        <translation>Der Speicherbereich beginnt nach seinem Ende: Zeile %1 kommt nach Zeile %2.<byte value="xd"/>
Geben Sie eine erste Zeile ein, die nicht hinter der letzten liegt.</translation>
    </message>
    <message>
        <location filename="../src/printing/print_render.cpp" line="+110"/>
        <source>The printer could not start the print job.</source>
        <translation>Der Drucker konnte den Druckauftrag nicht beginnen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer could not start page %1.</source>
        <translation>Der Drucker konnte Seite %1 nicht beginnen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer could not finish the print job.</source>
        <translation>Der Drucker konnte den Druckauftrag nicht abschließen.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The memory range holds no channel in use to print.</source>
        <translation>Der Speicherbereich enthält keinen belegten Kanal zum Drucken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory range holds no rows to print.</source>
        <translation>Der Speicherbereich enthält keine Zeilen zum Drucken.</translation>
    </message>
    <message>
        <location filename="../src/printing/page_layout.cpp" line="+219"/>
        <source>%1 - Page %2 of %3</source>
        <translation>%1 - Seite %2 von %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../src/shell/recovery.cpp" line="+71"/>
        <source>the image</source>
        <translation>das Speicherabbild</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DE120 Norvane was ended before the changes to %1 were saved. They were kept.<byte value="xd"/>
Do you want to open them?</source>
        <translation>DE120 Norvane wurde beendet, bevor die Änderungen an %1 gespeichert waren. Sie wurden aufbewahrt.<byte value="xd"/>
Möchten Sie sie öffnen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>recovered changes</source>
        <translation>wiederhergestellte Änderungen</translation>
    </message>
</context>
<context>
    <name>SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="+22"/>
        <source>Search Band Memories</source>
        <translation>Suchband-Speicher</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lower</source>
        <translation>Untere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Obere</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>%1 hat keine Einstellung für geringe Latenz: Sein Treiber gibt empfangene Bytes etwas später weiter, was die Übertragung berücksichtigt.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the program at the other end of the pseudo-terminal closed it</source>
        <translation>das Programm am anderen Ende des Pseudoterminals hat es geschlossen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is gone (the adapter was unplugged or the receiver switched off)</source>
        <translation>das Gerät ist nicht mehr da (der Adapter wurde abgezogen oder der Empfänger ausgeschaltet)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line was hung up (the cable was pulled, or the adapter reset)</source>
        <translation>die Leitung wurde aufgelegt (das Kabel wurde gezogen oder der Adapter zurückgesetzt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device stopped answering (the adapter may have been unplugged)</source>
        <translation>das Gerät antwortet nicht mehr (der Adapter wurde vielleicht abgezogen)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You are not allowed to use %1. Add your user to the group &quot;%2&quot; that owns the device (for example: sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Sie dürfen %1 nicht verwenden. Fügen Sie Ihren Benutzer der Gruppe „%2“ hinzu, der das Gerät gehört (zum Beispiel: sudo usermod -aG %2 $USER), und melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are not allowed to use %1: the device allows only its owner%2. Let the group &quot;dialout&quot; use the cable with a udev rule: put the line
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and plug it in again. Add your user to the group &quot;dialout&quot; (for example: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Sie dürfen %1 nicht verwenden: Das Gerät erlaubt nur seinem Eigentümer%2 den Zugriff. Geben Sie das Kabel mit einer udev-Regel für die Gruppe „dialout“ frei: Schreiben Sie die Zeile
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
in /etc/udev/rules.d/60-vr120-cable.rules%5, ziehen Sie dann das Kabel ab und stecken Sie es wieder ein. Fügen Sie Ihren Benutzer der Gruppe „dialout“ hinzu (zum Beispiel: sudo usermod -aG dialout $USER), und melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (VVVV and PPPP are the cable&apos;s vendor and product id, as lsusb shows them: ID VVVV:PPPP)</source>
        <translation> (VVVV und PPPP sind die Hersteller- und Produktkennung des Kabels, wie lsusb sie zeigt: ID VVVV:PPPP)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+174"/>
        <source>Could not open %1: it is not a serial device.</source>
        <translation>%1 konnte nicht geöffnet werden: Es ist kein serielles Gerät.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-34"/>
        <location line="+12"/>
        <source>Invalid port number: there is no port %1.</source>
        <translation>Ungültige Schnittstellennummer: Es gibt keine Schnittstelle %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permission denied. </source>
        <translation>Zugriff verweigert. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+8"/>
        <source>Port already open: %1 is in use by another program.</source>
        <translation>Schnittstelle bereits geöffnet: %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+5"/>
        <location line="+100"/>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+228"/>
        <source>The port %1 failed: %2</source>
        <translation>Die Schnittstelle %1 ist ausgefallen: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-265"/>
        <source>Could not set %1 on %2: %3</source>
        <translation>%1 konnte auf %2 nicht eingestellt werden: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>9600 baud</source>
        <translation>9600 Baud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 data bits</source>
        <translation>8 Datenbits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 stop bit</source>
        <translation>1 Stoppbit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>keine Flusssteuerung</translation>
    </message>
    <message>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-195"/>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Low latency: the latency timer of %1 was %2 ms and is 1 ms from the next read on.</source>
        <translation>Geringe Latenz: Der Latenz-Timer von %1 stand auf %2 ms und steht ab dem nächsten Lesen auf 1 ms.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low latency: the latency timer of %1 is %2 ms; setting it to 1 ms (Device Manager, the port&apos;s Port Settings, Advanced) makes reads faster.</source>
        <translation>Geringe Latenz: Der Latenz-Timer von %1 steht auf %2 ms; auf 1 ms gestellt (Geräte-Manager, Anschlusseinstellungen der Schnittstelle, Erweitert) wird das Lesen schneller.</translation>
    </message>
</context>
<context>
    <name>SetModeDialog</name>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+21"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-133"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+4"/>
        <source>Scan Mode</source>
        <translation>Suchlaufmodus</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+7"/>
        <source>Linked Scan Bands</source>
        <translation>Verknüpfte Suchlaufbänke</translation>
    </message>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/settings/misc_settings.cpp" line="+21"/>
        <location line="+2"/>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bar</source>
        <translation>Ferritstab</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Earphone</source>
        <translation>Ohrhörer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Resume</source>
        <translation>Suchlauf-Fortsetzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery Save</source>
        <translation>Batteriesparen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Width</source>
        <translation>Suchbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenuator</source>
        <translation>Abschwächer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM Antenna</source>
        <translation>AM-Antenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Antenna</source>
        <translation>FM-Antenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Beep</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S-Meter Beep</source>
        <translation>S-Meter-Ton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S-Meter Sens.</source>
        <translation>S-Meter-Empf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Search</source>
        <translation>Smart Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad Lock</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Step</source>
        <translation>Schnellschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>(value %1)</source>
        <translation>(Wert %1)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="+15"/>
        <source>&amp;Set Mode Settings...</source>
        <translation>&amp;Set-Modus-Einstellungen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Search Band Memories</source>
        <translation>S&amp;uchband-Speicher</translation>
    </message>
</context>
<context>
    <name>StockLists</name>
    <message>
        <location filename="../src/files/stock_lists.cpp" line="+27"/>
        <source>NOAA weather radio</source>
        <translation>NOAA-Wetterfunk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FRS/GMRS</source>
        <translation>FRS/GMRS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marine VHF (simplex)</source>
        <translation>Seefunk UKW (Simplex)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Stock List</source>
        <translation>Vorgefertigte Liste importieren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;List:</source>
        <translation>&amp;Liste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into &amp;bank:</source>
        <translation>In &amp;Bank:</translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Bank %1 has too few empty channels for the list: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Bank %1 hat zu wenige leere Kanäle für die Liste: %n belegter Kanal würde ersetzt. Ersetzen?</numerusform>
            <numerusform>Bank %1 hat zu wenige leere Kanäle für die Liste: %n belegte Kanäle würden ersetzt. Ersetzen?</numerusform>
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
        <translation>ausgelassen: %1 km entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out: no position given</source>
        <translation>ausgelassen: keine Position angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left out by the filter</source>
        <translation>vom Filter ausgelassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: mode %1 not known</source>
        <translation>übersprungen: Modus %1 unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1 cannot be received</source>
        <translation>übersprungen: %1 kann nicht empfangen werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>skipped: in a blocked range</source>
        <translation>übersprungen: in einem gesperrten Bereich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: above 1299.99975 MHz</source>
        <translation>übersprungen: über 1299.99975 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: no frequency</source>
        <translation>übersprungen: keine Frequenz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: already in %1</source>
        <translation>übersprungen: schon in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: no channel left</source>
        <translation>übersprungen: kein Kanal mehr frei</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (analog of %2)</source>
        <translation>%1 (analog aus %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (band&apos;s mode)</source>
        <translation>%1 (Modus des Bandes)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> (replaces a channel in use)</source>
        <translation> (ersetzt einen belegten Kanal)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Vorzug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+213"/>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Open a CSV, TSV or semicolon file, or paste a table copied from a web page or a spreadsheet.</source>
        <translation>Öffnen Sie eine CSV-, TSV- oder Semikolon-Datei oder fügen Sie eine Tabelle ein, die Sie aus einer Webseite oder Tabellenkalkulation kopiert haben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Datei öffnen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Table</source>
        <translation>Tabelle &amp;einfügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Frequency column:</source>
        <translation>&amp;Frequenzspalte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tag column:</source>
        <translation>&amp;Namensspalte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode column:</source>
        <translation>&amp;Modusspalte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ref column:</source>
        <translation>&amp;Vorzugsspalte:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First empty channel</source>
        <translation>Erster freier Kanal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip the line</source>
        <translation>Zeile überspringen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace that channel</source>
        <translation>Diesen Kanal ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First &amp;channel:</source>
        <translation>Erster &amp;Kanal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frequency already &amp;held:</source>
        <translation>Bereits &amp;gespeicherte Frequenz:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only &amp;within</source>
        <translation>Nur inner&amp;halb</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distance in km</source>
        <translation>Entfernung in km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;km of</source>
        <translation>km v&amp;on</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>latitude, longitude</source>
        <translation>Breite, Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point in decimal degrees, latitude then longitude</source>
        <translation>Punkt in Dezimalgrad, erst Breite, dann Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the chosen &amp;line</source>
        <translation>Aus der gewählten &amp;Zeile</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the point as latitude, longitude in decimal degrees, for example 39.96, -105.51.</source>
        <translation>Geben Sie den Punkt als Breite, Länge in Dezimalgrad ein, zum Beispiel 39.96, -105.51.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Take lines &amp;by:</source>
        <translation>Zeilen nehmen na&amp;ch:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No column was found for the frequency: choose it above. The table&apos;s first lines as they are:</source>
        <translation>Keine Spalte für die Frequenz gefunden: wählen Sie sie oben. Die ersten Zeilen der Tabelle, wie sie sind:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+180"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Channel Tables (*.csv *.tsv *.txt)</source>
        <translation>Kanaltabellen (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pasted table</source>
        <translation>die eingefügte Tabelle</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 lines, separated by %3%4.</source>
        <translation>%1: %2 Zeilen, getrennt durch %3%4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, decimal commas</source>
        <translation>, Dezimalkomma</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Values of %1 to take</source>
        <translation>Zu übernehmende Werte von %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Import &amp;Channels...</source>
        <translation>&amp;Kanäle importieren...</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="+73"/>
        <source>read from %1 at %2</source>
        <translation>gelesen von %1 um %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the transfer (Esc)</source>
        <translation>Die Übertragung abbrechen (Esc)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Started %1</source>
        <translation>Begonnen %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ended %1 (%2 s): %3 bytes sent, %4 received</source>
        <translation>Beendet %1 (%2 s): %3 Bytes gesendet, %4 empfangen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;Read from VR-120</source>
        <translation>Vom VR-120 &amp;lesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Write To VR-120</source>
        <translation>Zum VR-120 &amp;schreiben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Verify VR-120...</source>
        <translation>VR-120 &amp;prüfen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fast Read</source>
        <translation>Sc&amp;hnelles Lesen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Verify the write now? Put the VR-120 in clone send mode as for a read, then click Yes.</source>
        <translation>Das Schreiben jetzt prüfen? Versetzen Sie den VR-120 wie zum Lesen in den Clone-Sendemodus und klicken Sie dann auf „Ja“.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verified.</source>
        <translation>Geprüft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120: identical.</source>
        <translation>VR-120 prüfen: identisch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verified: the VR-120 holds exactly the image that was sent.</source>
        <translation>Geprüft: Der VR-120 enthält genau das gesendete Speicherabbild.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The VR-120 does not hold the image that was sent:<byte value="xd"/>
</source>
        <translation>Der VR-120 enthält nicht das gesendete Speicherabbild:<byte value="xd"/>
</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... und %n weitere<byte value="xd"/>
</numerusform>
            <numerusform>... und %n weitere<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write the image again?</source>
        <translation><byte value="xd"/>
Das Speicherabbild erneut schreiben?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120: differences found.</source>
        <translation>VR-120 prüfen: Unterschiede gefunden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A transfer with the VR-120 is running in another tab. There is one cable: wait until that transfer has ended.</source>
        <translation>In einem anderen Tab läuft eine Übertragung mit dem VR-120. Es gibt ein Kabel: Warten Sie, bis diese Übertragung beendet ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_port.cpp" line="+24"/>
        <source>The cable chosen as %1 is now on %2.</source>
        <translation>Das als %1 gewählte Kabel liegt jetzt an %2.</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-325"/>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stops the transfer (Esc)</source>
        <translation>Bricht die Übertragung ab (Esc)</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+13"/>
        <source>Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.</source>
        <translation>Halten Sie am VR-120 [Func] + [Band] gedrückt und schalten Sie ihn ein. Die Anzeige sollte RX TX lauten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press [Scan] on the VR-120. It should say R.</source>
        <translation>Drücken Sie am VR-120 [Scan]. Die Anzeige sollte R lauten.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-63"/>
        <source>Listening...</source>
        <translation>Warte auf Daten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+20"/>
        <source>Read from VR-120 complete.</source>
        <translation>Lesen vom VR-120 abgeschlossen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading from VR-120: %1% complete...</source>
        <translation>Lesen vom VR-120: %1 % abgeschlossen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing To VR-120: %1% complete...</source>
        <translation>Schreiben zum VR-120: %1 % abgeschlossen...</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Read from VR-120 cancelled.</source>
        <translation>Lesen vom VR-120 abgebrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read from VR-120 failed.</source>
        <translation>Lesen vom VR-120 fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-8"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+3"/>
        <source>Write To VR-120 complete.</source>
        <translation>Schreiben zum VR-120 abgeschlossen.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Write To VR-120 cancelled.</source>
        <translation>Schreiben zum VR-120 abgebrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write To VR-120 failed.</source>
        <translation>Schreiben zum VR-120 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify VR-120 complete.</source>
        <translation>Prüfen des VR-120 abgeschlossen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 cancelled.</source>
        <translation>Prüfen des VR-120 abgebrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 failed.</source>
        <translation>Prüfen des VR-120 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read From VR-120</source>
        <translation>Vom VR-120 lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write To VR-120</source>
        <translation>Zum VR-120 schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120</source>
        <translation>VR-120 prüfen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK to close this box.</source>
        <translation>Klicken Sie auf „OK“, um dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press [Mode] on the VR-120 to start the read.</source>
        <translation>Drücken Sie am VR-120 [Mode], um das Lesen zu starten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press [Mode] on the VR-120 to start the read (Ctrl+C stops waiting).</source>
        <translation>Drücken Sie am VR-120 [Mode], um das Lesen zu starten (Strg+C beendet das Warten).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK on this box to begin.</source>
        <translation>Klicken Sie in diesem Fenster auf „OK“, um zu beginnen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Complete.</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled: the window was closed.</source>
        <translation>Abgebrochen: Das Fenster wurde geschlossen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The read was cancelled and the image was left as it was.</source>
        <translation>Das Lesen wurde abgebrochen; das Speicherabbild blieb unverändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was cancelled</source>
        <translation>Das Schreiben wurde abgebrochen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was stopped before any block was sent.</source>
        <translation>Das Schreiben wurde beendet, bevor ein Block gesendet wurde.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable was unplugged or the port went away during the write</source>
        <translation>Während des Schreibens wurde das Kabel abgezogen oder die Schnittstelle ist verschwunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cable was unplugged or the port went away during the read</source>
        <translation>Während des Lesens wurde das Kabel abgezogen oder die Schnittstelle ist verschwunden</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.h" line="+27"/>
        <source>Press Enter to begin (Ctrl+C to cancel).</source>
        <translation>Drücken Sie die Eingabetaste, um zu beginnen (Strg+C bricht ab).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The read was stopped and the image was left as it was.</source>
        <translation>Das Lesen wurde beendet; das Speicherabbild blieb unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The VR-120 holds a partial image. Run the write again.</source>
        <translation>Der VR-120 enthält ein unvollständiges Speicherabbild. Führen Sie das Schreiben erneut aus.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="-389"/>
        <source>Edit Tag</source>
        <translation>Name bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Freq</source>
        <translation>Frequenz bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Mode</source>
        <translation>Modus bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Pref</source>
        <translation>Vorzug bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Cells</source>
        <translation>Zellen bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Tag</source>
        <translation>Name ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Freq</source>
        <translation>Frequenz ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Mode</source>
        <translation>Modus ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Pref</source>
        <translation>Vorzug ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort Channels</source>
        <translation>Kanäle sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Series</source>
        <translation>Reihe füllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Tags</source>
        <translation>Namen löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix Channels</source>
        <translation>Kanäle korrigieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode Settings</source>
        <translation>Set-Modus-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Band Memories</source>
        <translation>Suchband-Speicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered Changes</source>
        <translation>Wiederhergestellte Änderungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode %1</source>
        <translation>Modus %1 setzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Pref %1</source>
        <translation>Vorzug %1 setzen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Copy Channels</source>
        <translation>Kanäle kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry Differences</source>
        <translation>Unterschiede übernehmen</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../src/shell/view_menu.cpp" line="+112"/>
        <source>&amp;Colours</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
</context>
<context>
    <name>WritePreview</name>
    <message numerus="yes">
        <location filename="../src/check/write_preview_commands.cpp" line="+31"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... und %n weitere<byte value="xd"/>
</numerusform>
            <numerusform>... und %n weitere<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write preview: no earlier read of the VR-120 on this port to compare with.</source>
        <translation>Schreibvorschau: Kein früheres Lesen des VR-120 an dieser Schnittstelle zum Vergleich.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write Preview</source>
        <translation>Schreibvorschau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Check: </source>
        <translation><byte value="xd"/>
Prüfung: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write this image to the VR-120?</source>
        <translation><byte value="xd"/>
Dieses Speicherabbild zum VR-120 schreiben?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/check/write_preview.cpp" line="+18"/>
        <source>banks %1</source>
        <translation>
            <numerusform>Bank %1</numerusform>
            <numerusform>den Bänken %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No earlier read of the VR-120: what it holds now is not known.</source>
        <translation>Kein früheres Lesen des VR-120: Was er jetzt enthält, ist unbekannt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing changes: the VR-120 already holds this image.</source>
        <translation>Nichts ändert sich: Der VR-120 enthält dieses Speicherabbild bereits.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n channels change in %1</source>
        <translation>
            <numerusform>%n Kanal ändert sich in %1</numerusform>
            <numerusform>%n Kanäle ändern sich in %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n search-band limits change</source>
        <translation>
            <numerusform>%n Suchbandgrenze ändert sich</numerusform>
            <numerusform>%n Suchbandgrenzen ändern sich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other bytes change</source>
        <translation>
            <numerusform>%n weiteres Byte ändert sich</numerusform>
            <numerusform>%n weitere Bytes ändern sich</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>de120::BackupsModel</name>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="-112"/>
        <source>not an image</source>
        <translation>kein Speicherabbild</translation>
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
        <translation>%1 ist mehr, als ein Speicherkanal fassen kann: die Zelle behält %2 MHz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A frequency has at most %1 characters: the cell keeps %2 MHz.</source>
        <translation>Eine Frequenz hat höchstens %1 Zeichen: die Zelle behält %2 MHz.</translation>
    </message>
</context>
<context>
    <name>de120::CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="-127"/>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>de120::FindBar</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="-218"/>
        <location line="+27"/>
        <location line="+24"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>A tag or frequency; Enter goes to the next match, Escape back to the grid</source>
        <translation>Ein Name oder eine Frequenz; Eingabe springt zum nächsten Treffer, Escape zurück zur Tabelle</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Find, %1</source>
        <translation>Suchen, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find, %1, %2</source>
        <translation>Suchen, %1, %2</translation>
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
        <translation>Pref %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>de120::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+68"/>
        <source>The DE120 data has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Die DE120-Daten wurden geändert.<byte value="xd"/>
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+204"/>
        <location line="+1"/>
        <location line="+54"/>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is in a transfer with the VR-120. Close its tab once the transfer has ended.</source>
        <translation>%1 ist in einer Übertragung mit dem VR-120. Schließen Sie seinen Tab, wenn die Übertragung beendet ist.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no image</source>
        <translation>kein Speicherabbild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, modified</source>
        <translation>%1, geändert</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open images</source>
        <translation>Geöffnete Speicherabbilder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scroll Left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Right</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose Tab</source>
        <translation>&amp;Tab schließen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit Channels</source>
        <translation>&amp;Kanäle bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port...</source>
        <translation>&amp;Anschluss...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Status Window</source>
        <translation>&amp;Statusfenster anzeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen &amp;Images at Start</source>
        <translation>Speicherabbilder beim Start wieder ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DE120 Settings</source>
        <translation>DE&amp;120-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transfer</source>
        <translation>&amp;Übertragung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Next Tab</source>
        <translation>&amp;Nächster Tab</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Tab</source>
        <translation>&amp;Vorheriger Tab</translation>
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
        <translation>Die Änderungen an diesen Speicherabbildern sind nicht gespeichert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to save them?</source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).</source>
        <translation>Öffnen Sie ein Speicherabbild (Datei, Öffnen) oder lesen Sie Ihren VR-120 aus (Übertragung, Vom VR-120 lesen).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>It was removed from the Recent Files list</source>
        <translation>Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is a channel list. Open an image or read your VR-120 first, then import the list into it.</source>
        <translation>%1 ist eine Kanalliste. Öffnen Sie zuerst ein Speicherabbild oder lesen Sie Ihren VR-120 aus und importieren Sie die Liste dann hinein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import the channels of %1 into the image?</source>
        <translation>Die Kanäle aus %1 in das Speicherabbild importieren?</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save File As..</source>
        <translation>Datei speichern unter..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VR-120 Files (*.120)</source>
        <translation>VR-120-Dateien (*.120)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backups folder is kept by the program. Save the image in another folder.</source>
        <translation>Den Sicherungsordner verwaltet das Programm. Speichern Sie das Speicherabbild in einem anderen Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Saved to %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Not opened again: %1</source>
        <translation>Nicht wieder geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>de120::PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="-214"/>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
</context>
<context>
    <name>de120::PrintRangeDialog</name>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="-74"/>
        <source>First memory</source>
        <translation>Erster Speicherkanal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last memory</source>
        <translation>Letzter Speicherkanal</translation>
    </message>
</context>
<context>
    <name>de120::SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="-21"/>
        <source>%1, lower limit</source>
        <translation>%1, untere Grenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, lower limit mode</source>
        <translation>%1, Betriebsart der unteren Grenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit</source>
        <translation>%1, obere Grenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit mode</source>
        <translation>%1, Betriebsart der oberen Grenze</translation>
    </message>
</context>
<context>
    <name>de120::TableImportDialog</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="-385"/>
        <source>Channels to import</source>
        <translation>Zu importierende Kanäle</translation>
    </message>
</context>
</TS>
