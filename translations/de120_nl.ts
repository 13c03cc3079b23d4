<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/shell/about_dialog.cpp" line="+12"/>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VR-120 Norvane</source>
        <translation>VR-120 Norvane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Versie </translation>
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
        <translation>Reserve&amp;kopieën...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>copy of </source>
        <translation>kopie van </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backup not written: </source>
        <translation>Reservekopie niet geschreven: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No backup of %1 could be made:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it without a backup?</source>
        <translation>Er kon geen reservekopie van %1 worden gemaakt:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Wilt u het zonder reservekopie vervangen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="+66"/>
        <source>Backups</source>
        <translation>Reservekopieën</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels in use</source>
        <translation>Kanalen in gebruik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Folder</source>
        <translation>&amp;Map tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file manager could show the folder. The backups are in %1; the path was copied to the clipboard.</source>
        <translation>Geen bestandsbeheerder kon de map tonen. De reservekopieën staan in %1; het pad is naar het klembord gekopieerd.</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <location filename="../src/bandmap/band_map_widget.cpp" line="+33"/>
        <location line="+133"/>
        <source>Band Map</source>
        <translation>Bandoverzicht</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Band Map</source>
        <translation>&amp;Bandoverzicht</translation>
    </message>
    <message>
        <location filename="../src/bandmap/band_map_layout.cpp" line="+183"/>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <location filename="../src/check/band_plan.cpp" line="+19"/>
        <source>AM broadcast</source>
        <translation>AM-omroep</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FM broadcast</source>
        <translation>FM-omroep</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aviation</source>
        <translation>luchtvaart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>amateur 2 m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>marine</source>
        <translation>marifoon</translation>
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
        <translation>onder 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>broadcast AM</source>
        <translation>AM-omroep</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF low</source>
        <translation>landmobiel VHF laag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM broadcast</source>
        <translation>FM-omroep</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aeronautical</source>
        <translation>luchtvaart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>amateur 2 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF high</source>
        <translation>landmobiel VHF hoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marine VHF</source>
        <translation>marifoon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA weather</source>
        <translation>NOAA-weerzender</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile UHF</source>
        <translation>landmobiel UHF</translation>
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
        <translation>landmobiel 800 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>land-mobile 900 MHz</source>
        <translation>landmobiel 900 MHz</translation>
    </message>
</context>
<context>
    <name>BulkEditing</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="+39"/>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sort Channels</source>
        <translation>Kanalen sorteren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Aflopend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort &amp;by:</source>
        <translation>Sorteren &amp;op:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+42"/>
        <source>Fill Series</source>
        <translation>Reeks vullen</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>From:</source>
        <translation>Vanaf:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start (MHz):</source>
        <translation>&amp;Start (MHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tep (kHz):</source>
        <translation>S&amp;tap (kHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Count:</source>
        <translation>A&amp;antal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag &amp;prefix:</source>
        <translation>Naam&amp;voorvoegsel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modus:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tag or frequency</source>
        <translation>naam of frequentie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>0 of 0</source>
        <translation>0 van 0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 - %3</source>
        <translation>%1 van %2 - %3</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Sort Channels...</source>
        <translation>Kanalen &amp;sorteren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set &amp;Mode</source>
        <translation>&amp;Modus instellen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set P&amp;ref</source>
        <translation>&amp;Voorkeur instellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;On</source>
        <translation>&amp;Aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ff</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lear Tags</source>
        <translation>Namen &amp;wissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill S&amp;eries...</source>
        <translation>R&amp;eeks vullen...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select the rows first (click the row numbers).</source>
        <translation>Selecteer eerst de rijen (klik op de rijnummers).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorted %1.</source>
        <translation>%1 gesorteerd.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>There are too few empty channels from %1 on for the series: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Vanaf %1 zijn er te weinig lege kanalen voor de reeks: %n gebruikt kanaal zou worden vervangen. Vervangen?</numerusform>
            <numerusform>Vanaf %1 zijn er te weinig lege kanalen voor de reeks: %n gebruikte kanalen zouden worden vervangen. Vervangen?</numerusform>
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
        <translation>Kabeltest via %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed: </source>
        <translation>Mislukt: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port: %1</source>
        <translation>Poort: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable works.</source>
        <translation>De kabel werkt.</translation>
    </message>
</context>
<context>
    <name>ChannelCheck</name>
    <message>
        <location filename="../src/check/channel_check.cpp" line="+35"/>
        <source>no mode</source>
        <translation>geen modus</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>no tag, while %1 of the bank&apos;s %n other channels have one</source>
        <translation>
            <numerusform>geen naam, terwijl %1 van %n ander kanaal in de bank er een heeft</numerusform>
            <numerusform>geen naam, terwijl %1 van de %n andere kanalen in de bank er een hebben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search band %1: %2</source>
        <translation>Zoekband %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%n findings.</source>
        <translation>
            <numerusform>%n bevinding.</numerusform>
            <numerusform>%n bevindingen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WFM is not used %1 (use AM or NFM)</source>
        <translation>WFM wordt %1 niet gebruikt (gebruik AM of NFM)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 expected in the %2 band, stored as %3</source>
        <translation>%1 verwacht in de band %2, opgeslagen als %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>lower limit %1 lies above the upper limit %2</source>
        <translation>ondergrens %1 ligt boven de bovengrens %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 also in %2</source>
        <translation>%1 ook in %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>tag &quot;%1&quot; has characters the VR-120 does not show</source>
        <translation>naam &quot;%1&quot; bevat tekens die de VR-120 niet toont</translation>
    </message>
</context>
<context>
    <name>ChannelCopy</name>
    <message>
        <location filename="../src/grid/channel_copy.cpp" line="+109"/>
        <source>Nothing copied from %1</source>
        <translation>Niets gekopieerd uit %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to copy from %1</source>
        <translation>Niets te kopiëren uit %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Copied %n channels from %1</source>
        <translation>
            <numerusform>%n kanaal gekopieerd uit %1</numerusform>
            <numerusform>%n kanalen gekopieerd uit %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will copy %n channels from %1</source>
        <translation>
            <numerusform>%n kanaal wordt gekopieerd uit %1</numerusform>
            <numerusform>%n kanalen worden gekopieerd uit %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> in %1 t/m %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n kanaal in gebruik is vervangen</numerusform>
            <numerusform>; %n kanalen in gebruik zijn vervangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n kanaal in gebruik wordt vervangen</numerusform>
            <numerusform>; %n kanalen in gebruik worden vervangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels skipped: frequency already in a channel</source>
        <translation>
            <numerusform>%n kanaal overgeslagen: frequentie al in een kanaal</numerusform>
            <numerusform>%n kanalen overgeslagen: frequentie al in een kanaal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n channels skipped: no channel left after %1</source>
        <translation>
            <numerusform>%n kanaal overgeslagen: geen kanaal meer vrij na %1</numerusform>
            <numerusform>%n kanalen overgeslagen: geen kanaal meer vrij na %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen rows hold no channel.</source>
        <translation>De gekozen rijen bevatten geen kanaal.</translation>
    </message>
</context>
<context>
    <name>ChannelCopyDialog</name>
    <message>
        <location filename="../src/editor/channel_copy_dialog.cpp" line="+46"/>
        <source>Copy Channels To</source>
        <translation>Kanalen kopiëren naar</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 to %2 of %3: %n channels in use</source>
        <translation>
            <numerusform>%1 t/m %2 van %3: %n kanaal in gebruik</numerusform>
            <numerusform>%1 t/m %2 van %3: %n kanalen in gebruik</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first empty channel</source>
        <translation>Het eerste lege kanaal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A frequency the image holds already</source>
        <translation>Een frequentie die het geheugenimage al heeft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip it</source>
        <translation>&amp;Overslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep it as well</source>
        <translation>Ook &amp;behouden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace that channel</source>
        <translation>Dat kanaal &amp;vervangen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Into:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First channel:</source>
        <translation>&amp;Eerste kanaal:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Ch&amp;annels To...</source>
        <translation>Kanalen kopiëren n&amp;aar...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the current image</source>
        <translation>het huidige geheugenimage</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="+27"/>
        <source>Set mode to %1</source>
        <translation>Modus op %1 zetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the tag</source>
        <translation>De naam wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set tag to %1</source>
        <translation>Naam op %1 zetten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Swap the limits</source>
        <translation>De grenzen omwisselen</translation>
    </message>
    <message>
        <location filename="../src/check/channel_check.cpp" line="-102"/>
        <source>No findings.</source>
        <translation>Geen bevindingen.</translation>
    </message>
    <message>
        <location filename="../src/check/check_window.cpp" line="+18"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search band</source>
        <translation>Zoekband</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tag</source>
        <translation>Geen naam</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check Channels</source>
        <translation>Kanalen controleren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finding</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a finding to go to its channel</source>
        <translation>Dubbelklik op een bevinding om naar het kanaal te gaan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fix</source>
        <translation>&amp;Corrigeren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply the fixes ticked, as one step Undo takes back</source>
        <translation>De aangevinkte correcties in één stap toepassen; Ongedaan maken draait die stap terug</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Again</source>
        <translation>&amp;Opnieuw controleren</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>Fixed %n of the findings.</source>
        <translation>
            <numerusform>%n bevinding gecorrigeerd.</numerusform>
            <numerusform>%n bevindingen gecorrigeerd.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;heck Channels...</source>
        <translation>Kanalen &amp;controleren...</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+23"/>
        <source>open each IMAGE and save it as the OUT after it in normal form (&quot;.120&quot; added when OUT has no &quot;.&quot;); a failed pair writes nothing and the others go on</source>
        <translation>elk IMAGE openen en opslaan als de OUT erna in normale vorm (&quot;.120&quot; toegevoegd als OUT geen &quot;.&quot; heeft); een mislukt paar schrijft niets en de andere gaan door</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print each frequency text as the editor normalises it</source>
        <translation>elke frequentietekst tonen zoals de editor die normaliseert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the channels in use of IMAGE to the list CSV in the own layout (default) or the CHIRP layout (&quot;.csv&quot; added when CSV has no &quot;.&quot;)</source>
        <translation>de gebruikte kanalen van IMAGE naar de lijst CSV schrijven in de eigen indeling (standaard) of de CHIRP-indeling (&quot;.csv&quot; toegevoegd als CSV geen &quot;.&quot; heeft)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); any other table with a frequency column goes into the channels from ROW (default the first empty one), a frequency already held skipped (default), kept as well or replacing that channel</source>
        <translation>de lijst CSV (eigen of CHIRP-indeling, herkend aan de kopregel) samenvoegen met IMAGE en het resultaat opslaan als OUT (&quot;.120&quot; toegevoegd als OUT geen &quot;.&quot; heeft); elke andere tabel met een frequentiekolom gaat naar de kanalen vanaf ROW (standaard het eerste lege), een frequentie die er al is wordt overgeslagen (standaard), ook behouden of vervangt dat kanaal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;)</source>
        <translation>de kanalen van rij FIRST t/m LAST sorteren (standaard 1-640) en het resultaat opslaan als OUT (&quot;.120&quot; toegevoegd als OUT geen &quot;.&quot; heeft)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write the printed channel list of IMAGE, the channels in use of rows START to END (default all 640; a row 1..640 or &quot;Bank 2 - 5&quot;), to PDF (&quot;.pdf&quot; added when PDF has no &quot;.&quot;); --empty-rows: every row of the range, empty channels included</source>
        <translation>de afgedrukte kanaallijst van IMAGE, de gebruikte kanalen van rij START t/m END (standaard alle 640; een rij 1..640 of &quot;Bank 2 - 5&quot;), naar PDF schrijven (&quot;.pdf&quot; toegevoegd als PDF geen &quot;.&quot; heeft); --empty-rows: elke rij van het bereik, lege kanalen inbegrepen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>clone read: receive the VR-120&apos;s memory over PORT (&quot;1&quot;..&quot;12&quot; or a device name) and save it as OUT exactly as received (&quot;.120&quot; added when OUT has no &quot;.&quot;); a backup of it, and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire&apos;s pace, back to the standard pace on the first anomaly</source>
        <translation>kloon lezen: het geheugen van de VR-120 via PORT ontvangen (&quot;1&quot;..&quot;12&quot; of een apparaatnaam) en precies zoals ontvangen opslaan als OUT (&quot;.120&quot; toegevoegd als OUT geen &quot;.&quot; heeft); een reservekopie ervan, en van het bestand dat OUT vervangt, wordt bewaard tenzij --no-backup is gegeven; --fast: op het tempo van de lijn, terug naar het standaardtempo bij de eerste afwijking</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT</source>
        <translation>kloon schrijven: IMAGE in normale vorm naar de VR-120 sturen die op PORT in kloonmodus wacht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clone read from PORT and compare with what &apos;de120 write PORT IMAGE&apos; sends (0 equal, 1 different, 2 trouble)</source>
        <translation>kloon lezen van PORT en vergelijken met wat &apos;de120 write PORT IMAGE&apos; stuurt (0 gelijk, 1 verschillend, 2 probleem)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>list the automatic backups, newest first: date time, kind, channels in use, path</source>
        <translation>de automatische reservekopieën tonen, nieuwste eerst: datum tijd, soort, gebruikte kanalen, pad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print what differs between the images A and B (0 equal, 1 different, 2 trouble)</source>
        <translation>tonen wat er verschilt tussen de geheugenimages A en B (0 gelijk, 1 verschillend, 2 probleem)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing found, 1 findings, 2 trouble)</source>
        <translation>de kanalen van IMAGE controleren: één bevinding per regel, de ernstigste eerst, dan het aantal (0 niets gevonden, 1 bevindingen, 2 probleem)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or PNG</source>
        <translation>de bandkaart van IMAGE tekenen (de kanalen op een frequentie-as, een baan per bank) als SVG of PNG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)</source>
        <translation>controleren of de kloonkabel op PORT terugstuurt wat verzonden wordt (0 werkt, 1 niet, 2 probleem)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edits VR-120 clone memory images (.120 files) from the command line.</source>
        <translation>Bewerkt kloongeheugenimages van de VR-120 (.120-bestanden) op de opdrachtregel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show this help</source>
        <translation>deze hulp tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>de versie tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A command refuses an IMAGE that plainly is not an image (a CSV list, a PDF, text)
unless --force is given.</source>
        <translation>Een opdracht weigert een IMAGE dat duidelijk geen geheugenimage is (een CSV-lijst, een PDF, tekst)
tenzij --force is gegeven.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit status: 0 on success, 1 on failure, 2 for bad arguments.</source>
        <translation>Afsluitstatus: 0 bij succes, 1 bij mislukking, 2 bij onjuiste argumenten.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;de120 --help&apos; for more information.</source>
        <translation>Probeer &apos;de120 --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de120: unknown command &apos;%1&apos;</source>
        <translation>de120: onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_print.cpp" line="+46"/>
        <source>de120: START and END are channel rows 1 to 640 or &quot;Bank 0 - 0&quot; to &quot;Bank 9 - 63&quot;</source>
        <translation>de120: START en END zijn kanaalrijen 1 t/m 640 of &quot;Bank 0 - 0&quot; t/m &quot;Bank 9 - 63&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="-165"/>
        <source>copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as SRC holds it, into DST from row ROW on (default the first empty one) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); a frequency DST holds already is skipped (default), kept as well or replaces that channel</source>
        <translation>de kanalen in gebruik van rijen FIRST t/m LAST van SRC (standaard 1-640), elke byte zoals SRC hem heeft, vanaf rij ROW (standaard de eerste lege) in DST kopiëren en het resultaat opslaan als OUT (&quot;.120&quot; toegevoegd als OUT geen &quot;.&quot; heeft); een frequentie die DST al heeft wordt overgeslagen (standaard), ook behouden of vervangt dat kanaal</translation>
    </message>
</context>
<context>
    <name>CloneProtocol</name>
    <message numerus="yes">
        <location filename="../src/transfer/clone_protocol.cpp" line="+45"/>
        <source>The VR-120 did not answer within %n seconds: its clone send never started. Check the cable and the port, then run the read again and press [Mode] on the VR-120.</source>
        <translation>
            <numerusform>De VR-120 antwoordde niet binnen %n seconde: het kloonzenden is nooit begonnen. Controleer de kabel en de poort, start het lezen opnieuw en druk op [Mode] op de VR-120.</numerusform>
            <numerusform>De VR-120 antwoordde niet binnen %n seconden: het kloonzenden is nooit begonnen. Controleer de kabel en de poort, start het lezen opnieuw en druk op [Mode] op de VR-120.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The VR-120 answered %n times without sending block %1</source>
        <translation>
            <numerusform>De VR-120 antwoordde %n keer zonder blok %1 te sturen</numerusform>
            <numerusform>De VR-120 antwoordde %n keer zonder blok %1 te sturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 did not answer for %n seconds (%1)</source>
        <translation>
            <numerusform>De VR-120 antwoordde %n seconde niet (%1)</numerusform>
            <numerusform>De VR-120 antwoordde %n seconden niet (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 kept sending for %n seconds after an answer</source>
        <translation>
            <numerusform>De VR-120 bleef na een antwoord nog %n seconde zenden</numerusform>
            <numerusform>De VR-120 bleef na een antwoord nog %n seconden zenden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+207"/>
        <source>What came on the port is not the VR-120&apos;s opening message (%1)</source>
        <translation>Wat er op de poort binnenkwam, is niet het openingsbericht van de VR-120 (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the port is the one the clone cable is plugged into</source>
        <translation>Controleer of de kloonkabel op deze poort is aangesloten</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>after the last block</source>
        <translation>na het laatste blok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at block %1 of %2</source>
        <translation>bij blok %1 van %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The VR-120 sent block %1 where block %2 was due</source>
        <translation>De VR-120 stuurde blok %1 terwijl blok %2 aan de beurt was</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Block %1 from the VR-120 has a bad checksum (%2 received, %3 computed)</source>
        <translation>Blok %1 van de VR-120 heeft een foute controlesom (%2 ontvangen, %3 berekend)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run the read again</source>
        <translation>Start het lezen opnieuw</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+53"/>
        <location line="+56"/>
        <source>Compare With</source>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Co&amp;mpare With...</source>
        <translation>Ver&amp;gelijken met...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Compare With </source>
        <translation>Vergelijken met </translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+70"/>
        <source>This image</source>
        <translation>Dit geheugenimage</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Identical</source>
        <translation>Identiek</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/compare/image_compare.cpp" line="+240"/>
        <source>Other bytes</source>
        <translation>Overige bytes</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-213"/>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Set mode: %1</source>
        <translation>Set-modus: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Search band %1 lower</source>
        <translation>Zoekband %1 onder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search band %1 upper</source>
        <translation>Zoekband %1 boven</translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n differ (%1)</source>
        <translation>
            <numerusform>%n verschilt (%1)</numerusform>
            <numerusform>%n verschillen (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The images are identical.</source>
        <translation>De geheugenimages zijn identiek.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanaal</numerusform>
            <numerusform>%n kanalen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n settings</source>
        <translation>
            <numerusform>%n instelling</numerusform>
            <numerusform>%n instellingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n overige byte</numerusform>
            <numerusform>%n overige bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 differ</source>
        <translation>
            <numerusform>%1 verschilt</numerusform>
            <numerusform>%1 verschillen</numerusform>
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
        <translation>&amp;Rij overnemen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;All</source>
        <translation>&amp;Alles overnemen</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>An image file...</source>
        <translation>Een geheugenimage-bestand...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare this image &amp;with:</source>
        <translation>Dit geheugenimage vergelijken &amp;met:</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/files/csv_commands.cpp" line="+78"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the CSV file.</source>
        <translation> is het imagebestand dat wordt bewerkt.<byte value="xd"/>
Kies een andere naam voor het CSV-bestand.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import CSV</source>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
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
            <numerusform>%n kanaal geëxporteerd naar %1.</numerusform>
            <numerusform>%n kanalen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import From .CSV...</source>
        <translation>&amp;Importeren uit .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export To .CSV...</source>
        <translation>&amp;Exporteren naar .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import S&amp;tock List...</source>
        <translation>S&amp;tandaardlijst importeren...</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message numerus="yes">
        <location filename="../src/files/csv_format.cpp" line="+771"/>
        <source>Imported %n channels from %1; %2</source>
        <translation>
            <numerusform>%n kanaal geïmporteerd uit %1; %2</numerusform>
            <numerusform>%n kanalen geïmporteerd uit %1; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines skipped.</source>
        <translation>
            <numerusform>%n regel overgeslagen.</numerusform>
            <numerusform>%n regels overgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <location filename="../src/shell/desktop_commands.cpp" line="+37"/>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The user guide is not installed with this copy of the program. It is the file docs/guide.md of the program&apos;s sources.</source>
        <translation>De gebruikershandleiding is niet samen met dit exemplaar van het programma geïnstalleerd. U vindt haar in het bestand docs/guide.md van de broncode van het programma.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DE120 Norvane User Guide</source>
        <translation>DE120 Norvane - gebruikershandleiding</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Gebruikershandleiding</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/base/error.cpp" line="+12"/>
        <source>File not found: </source>
        <translation>Bestand niet gevonden: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission denied: </source>
        <translation>Toegang geweigerd: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Disk full: </source>
        <translation>Schijf vol: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path/File access error: </source>
        <translation>Fout bij toegang tot pad/bestand: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: </source>
        <translation>Pad niet gevonden: </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Out of memory: </source>
        <translation>Onvoldoende geheugen: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device I/O error: </source>
        <translation>I/O-fout van apparaat: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input past end of file: </source>
        <translation>Lezen voorbij het einde van het bestand: </translation>
    </message>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+45"/>
        <location filename="../src/workspace/ui.h" line="+33"/>
        <source>Error %1: %2</source>
        <translation>Fout %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="-29"/>
        <location filename="../src/workspace/ui.h" line="+1"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <location filename="../src/workspace/file_chooser.h" line="+28"/>
        <source>VR-120 Files (*.120 *.tk1)</source>
        <translation>VR-120-bestanden (*.120 *.tk1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
</context>
<context>
    <name>FillSeries</name>
    <message>
        <location filename="../src/grid/bulk_edit.cpp" line="+218"/>
        <source>The start frequency must be a number of MHz from 0 to 1299.99750.</source>
        <translation>De startfrequentie moet een getal in MHz van 0 tot 1299.99750 zijn.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step must not be 0.</source>
        <translation>De stap mag niet 0 zijn.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mode must be NFM, WFM or AM.</source>
        <translation>De modus moet NFM, WFM of AM zijn.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The count must be at least 1.</source>
        <translation>Het aantal moet minstens 1 zijn.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The series would run past %1: at most %n channels fit from this row.</source>
        <translation>
            <numerusform>De reeks zou voorbij %1 lopen: vanaf deze rij past hooguit %n kanaal.</numerusform>
            <numerusform>De reeks zou voorbij %1 lopen: vanaf deze rij passen hooguit %n kanalen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The series would leave the receiver&apos;s range (0 to 1299.99750 MHz) at channel %1.</source>
        <translation>De reeks zou bij kanaal %1 buiten het bereik van de ontvanger (0 t/m 1299.99750 MHz) komen.</translation>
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
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Move the selected rows up</source>
        <translation>De geselecteerde rijen omhoog verplaatsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move the selected rows down</source>
        <translation>De geselecteerde rijen omlaag verplaatsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected rows</source>
        <translation>De geselecteerde rijen verwijderen</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>There is already data in the cells to be pasted to. Overwrite?</source>
        <translation>In de cellen waarin geplakt wordt, staan al gegevens. Overschrijven?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The grid was changed elsewhere; the undo history was cleared.</source>
        <translation>De tabel is elders gewijzigd; de geschiedenis van Ongedaan maken is gewist.</translation>
    </message>
</context>
<context>
    <name>GridHeaders</name>
    <message>
        <location filename="../src/grid/grid_mapping.cpp" line="+16"/>
        <source>Tag</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Voork.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masked</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPT SH</source>
        <translation>Rep.-shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TS/DCS</source>
        <translation>TS/DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TX Pwr</source>
        <translation>Zendverm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dev</source>
        <translation>Zwaai</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="+265"/>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <location filename="../src/tables/import_plan.cpp" line="+28"/>
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%n regel overgeslagen: %1</numerusform>
            <numerusform>%n regels overgeslagen: %1</numerusform>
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
        <translation>Niets geïmporteerd uit %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to import from %1</source>
        <translation>Niets te importeren uit %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n channels from %1</source>
        <translation>
            <numerusform>%n kanaal geïmporteerd uit %1</numerusform>
            <numerusform>%n kanalen geïmporteerd uit %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will import %n channels from %1</source>
        <translation>
            <numerusform>%n kanaal wordt geïmporteerd uit %1</numerusform>
            <numerusform>%n kanalen worden geïmporteerd uit %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> in %1 t/m %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n kanaal in gebruik is vervangen</numerusform>
            <numerusform>; %n kanalen in gebruik zijn vervangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n kanaal in gebruik wordt vervangen</numerusform>
            <numerusform>; %n kanalen in gebruik worden vervangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines of mixed modes taken in their analog mode: %1</source>
        <translation>
            <numerusform>%n regel met gemengde modi in de analoge modus overgenomen: %1</numerusform>
            <numerusform>%n regels met gemengde modi in de analoge modus overgenomen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines without a mode take their band&apos;s mode</source>
        <translation>
            <numerusform>%n regel zonder modus krijgt de modus van de band</numerusform>
            <numerusform>%n regels zonder modus krijgen de modus van hun band</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>modes the VR-120 cannot receive: %1</source>
        <translation>modi die de VR-120 niet kan ontvangen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode not known: %1</source>
        <translation>onbekende modus: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table has no lines under its header.</source>
        <translation>De tabel heeft geen regels onder de kopregel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no frequency the VR-120 can tune</source>
        <translation>geen frequentie waarop de VR-120 kan afstemmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no column of the table holds the frequency</source>
        <translation>geen kolom van de tabel bevat de frequentie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency already in a channel</source>
        <translation>frequentie al in een kanaal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no channel left after %1</source>
        <translation>geen kanaal meer vrij na %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines left out by choice</source>
        <translation>
            <numerusform>%n regel bewust weggelaten</numerusform>
            <numerusform>%n regels bewust weggelaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n lines left out: their %1 is none of %2</source>
        <translation>
            <numerusform>%n regel weggelaten: de %1 is geen van %2</numerusform>
            <numerusform>%n regels weggelaten: de %1 is geen van %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines left out: farther than %1 km</source>
        <translation>
            <numerusform>%n regel weggelaten: verder dan %1 km</numerusform>
            <numerusform>%n regels weggelaten: verder dan %1 km</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distances from %1 to %2 km.</source>
        <translation>Afstanden van %1 tot %2 km.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text read as %1.</source>
        <translation>Tekst gelezen als %1.</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <location filename="../src/shell/language_settings.cpp" line="+39"/>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language changes when the program is started again.</source>
        <translation>De taal verandert wanneer het programma opnieuw wordt gestart.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>&amp;Systeemtaal</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Takes effect at the next start</source>
        <translation>Werkt vanaf de volgende start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show frequencies with the locale&apos;s &amp;decimal mark</source>
        <translation>Frequenties met het &amp;decimaalteken van de regio tonen</translation>
    </message>
</context>
<context>
    <name>OpenChecks</name>
    <message>
        <location filename="../src/files/open_checks.cpp" line="+16"/>
        <source> Open it anyway?</source>
        <translation> Toch openen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a VR-120 image file (.120). Save the image into it? No chooses another name.</source>
        <translation>%1 is geen VR-120-imagebestand (.120). Het geheugenimage er toch in opslaan? Klik op Nee om een andere naam te kiezen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <location filename="../src/grid/clipboard_text.cpp" line="+35"/>
        <source>has no frequency</source>
        <translation>heeft geen frequentie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>has a frequency of 1300 MHz or more</source>
        <translation>heeft een frequentie van 1300 MHz of meer</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>line %1 %2</source>
        <translation>regel %1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Pasted %n rows</source>
        <translation>
            <numerusform>%n rij geplakt</numerusform>
            <numerusform>%n rijen geplakt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing pasted</source>
        <translation>Niets geplakt</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>; %n lines skipped: %1</source>
        <translation>
            <numerusform>; %n regel overgeslagen: %1</numerusform>
            <numerusform>; %n regels overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n lines past row 640 left out</source>
        <translation>
            <numerusform>; %n regel voorbij rij 640 weggelaten</numerusform>
            <numerusform>; %n regels voorbij rij 640 weggelaten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="+70"/>
        <source>%1 is a folder, not a serial port.</source>
        <translation>%1 is een map, geen seriële poort.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a file, not a serial port.</source>
        <translation>%1 is een bestand, geen seriële poort.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comm Port</source>
        <translation>Communicatiepoort</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>There is no %1 on this computer now. OK keeps it for when the cable is plugged in.</source>
        <translation>Er is nu geen %1 op deze computer. OK bewaart het voor wanneer de kabel is aangesloten.</translation>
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
        <translation>COM n is /dev/ttyS(n-1). USB-kabels verschijnen als /dev/ttyUSBn of /dev/ttyACMn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location line="+140"/>
        <source> Choose a port from the list or type the device of the cable.</source>
        <translation> Kies een poort uit de lijst of typ de apparaatnaam van de kabel.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/print_commands.cpp" line="+28"/>
        <source>Export To PDF</source>
        <translation>Exporteren als PDF</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source><byte value="xd"/>
Printing %n pages to </source>
        <translation>
            <numerusform><byte value="xd"/>
%n pagina wordt afgedrukt op </numerusform>
            <numerusform><byte value="xd"/>
%n pagina&apos;s worden afgedrukt op </numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation> is het imagebestand dat wordt bewerkt.<byte value="xd"/>
Kies een andere naam voor het PDF-bestand.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation> bestaat al.<byte value="xd"/>
Wilt u het bestand vervangen?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The printer reported an error.</source>
        <translation>De printer meldde een fout.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing to %1 failed: %2<byte value="xd"/>
%3 of the pages were sent to the printer.</source>
        <translation>Afdrukken op %1 mislukt: %2<byte value="xd"/>
%3 van de pagina&apos;s zijn naar de printer gestuurd.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+15"/>
        <location line="+23"/>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>No printer is installed, or none is set as the default printer.<byte value="xd"/>
The channel list can be saved with Export To PDF instead.</source>
        <translation>Er is geen printer geïnstalleerd of er is geen standaardprinter ingesteld.<byte value="xd"/>
U kunt de kanaallijst in plaats daarvan opslaan met Exporteren als PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print to Default Printer...</source>
        <translation>Afdrukken op standaardprinter...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 cannot be used.</source>
        <translation>De printer %1 kan niet worden gebruikt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing is not available: its module could not be loaded.<byte value="xd"/>
%1</source>
        <translation>Afdrukken is niet beschikbaar: de module ervan kon niet worden geladen.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export To PDF...</source>
        <translation>Exporteren als PDF...</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>%n pagina geëxporteerd naar %1.</numerusform>
            <numerusform>%n pagina&apos;s geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print Preview...</source>
        <translation>Afdrukvoorbeeld...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The preview could not be made: </source>
        <translation>Het voorbeeld kon niet worden gemaakt: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view...</source>
        <translation>Afdruk&amp;voorbeeld...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export To P&amp;DF...</source>
        <translation>Exporteren als &amp;PDF...</translation>
    </message>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="+58"/>
        <source>Memory Range:</source>
        <translation>Geheugenbereik:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>t/m</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only channels in &amp;use</source>
        <translation>Alleen &amp;gebruikte kanalen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The memory range starts after it ends: row %1 comes after row %2.<byte value="xd"/>
Enter a first row no greater than the last.</source>
        <translation>Het geheugenbereik begint na het einde: rij %1 komt na rij %2.<byte value="xd"/>
Kies een eerste rij die niet na de laatste komt.</translation>
    </message>
    <message>
        <location filename="../src/printing/print_render.cpp" line="+110"/>
        <source>The printer could not start the print job.</source>
        <translation>De printer kon de afdruktaak niet starten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer could not start page %1.</source>
        <translation>De printer kon pagina %1 niet starten.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer could not finish the print job.</source>
        <translation>De printer kon de afdruktaak niet voltooien.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The memory range holds no channel in use to print.</source>
        <translation>Het geheugenbereik bevat geen gebruikt kanaal om af te drukken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory range holds no rows to print.</source>
        <translation>Het geheugenbereik bevat geen rijen om af te drukken.</translation>
    </message>
    <message>
        <location filename="../src/printing/page_layout.cpp" line="+219"/>
        <source>%1 - Page %2 of %3</source>
        <translation>%1 - Pagina %2 van %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../src/shell/recovery.cpp" line="+71"/>
        <source>the image</source>
        <translation>het geheugenimage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DE120 Norvane was ended before the changes to %1 were saved. They were kept.<byte value="xd"/>
Do you want to open them?</source>
        <translation>DE120 Norvane is afgesloten voordat de wijzigingen in %1 waren opgeslagen. De wijzigingen zijn bewaard.<byte value="xd"/>
Wilt u ze openen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>recovered changes</source>
        <translation>herstelde wijzigingen</translation>
    </message>
</context>
<context>
    <name>SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="+22"/>
        <source>Search Band Memories</source>
        <translation>Zoekbandgeheugens</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lower</source>
        <translation>Onder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Boven</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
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
        <translation>%1 heeft geen instelling voor lage latentie: het stuurprogramma geeft ontvangen bytes iets later door, waar de overdracht rekening mee houdt.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the program at the other end of the pseudo-terminal closed it</source>
        <translation>het programma aan de andere kant van de pseudoterminal heeft die gesloten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is gone (the adapter was unplugged or the receiver switched off)</source>
        <translation>het apparaat is weg (de adapter is losgekoppeld of de ontvanger uitgezet)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line was hung up (the cable was pulled, or the adapter reset)</source>
        <translation>de lijn is verbroken (de kabel is eruit getrokken of de adapter is herstart)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device stopped answering (the adapter may have been unplugged)</source>
        <translation>het apparaat reageert niet meer (de adapter is misschien losgekoppeld)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You are not allowed to use %1. Add your user to the group &quot;%2&quot; that owns the device (for example: sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>U mag %1 niet gebruiken. Voeg uw gebruiker toe aan de groep &quot;%2&quot; die eigenaar is van het apparaat (bijvoorbeeld: sudo usermod -aG %2 $USER), en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are not allowed to use %1: the device allows only its owner%2. Let the group &quot;dialout&quot; use the cable with a udev rule: put the line
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and plug it in again. Add your user to the group &quot;dialout&quot; (for example: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>U mag %1 niet gebruiken: het apparaat geeft alleen de eigenaar%2 toegang. Geef de groep &quot;dialout&quot; toegang tot de kabel met een udev-regel: zet de regel
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
in /etc/udev/rules.d/60-vr120-cable.rules%5, trek daarna de kabel los en steek hem er weer in. Voeg uw gebruiker toe aan de groep &quot;dialout&quot; (bijvoorbeeld: sudo usermod -aG dialout $USER), en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (VVVV and PPPP are the cable&apos;s vendor and product id, as lsusb shows them: ID VVVV:PPPP)</source>
        <translation> (VVVV en PPPP zijn de fabrikant- en productcode van de kabel, zoals lsusb ze toont: ID VVVV:PPPP)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+174"/>
        <source>Could not open %1: it is not a serial device.</source>
        <translation>Kan %1 niet openen: het is geen serieel apparaat.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-34"/>
        <location line="+12"/>
        <source>Invalid port number: there is no port %1.</source>
        <translation>Ongeldig poortnummer: er is geen poort %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permission denied. </source>
        <translation>Toegang geweigerd. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+8"/>
        <source>Port already open: %1 is in use by another program.</source>
        <translation>Poort al geopend: %1 wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+5"/>
        <location line="+100"/>
        <source>Could not open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+228"/>
        <source>The port %1 failed: %2</source>
        <translation>De poort %1 is uitgevallen: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-265"/>
        <source>Could not set %1 on %2: %3</source>
        <translation>Kan %1 niet instellen op %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>9600 baud</source>
        <translation>9600 baud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>even pariteit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 data bits</source>
        <translation>8 databits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 stop bit</source>
        <translation>1 stopbit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>geen datatransportbesturing</translation>
    </message>
    <message>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-195"/>
        <source>system error %1</source>
        <translation>systeemfout %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Low latency: the latency timer of %1 was %2 ms and is 1 ms from the next read on.</source>
        <translation>Lage latentie: de latentietimer van %1 stond op %2 ms en staat vanaf de volgende leesbewerking op 1 ms.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low latency: the latency timer of %1 is %2 ms; setting it to 1 ms (Device Manager, the port&apos;s Port Settings, Advanced) makes reads faster.</source>
        <translation>Lage latentie: de latentietimer van %1 staat op %2 ms; zet u hem op 1 ms (Apparaatbeheer, Poortinstellingen van de poort, Geavanceerd), dan wordt het lezen sneller.</translation>
    </message>
</context>
<context>
    <name>SetModeDialog</name>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+21"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-133"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+4"/>
        <source>Scan Mode</source>
        <translation>Scanmodus</translation>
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
        <translation>Gekoppelde scanbanken</translation>
    </message>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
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
        <translation>Ferrietstaaf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Earphone</source>
        <translation>Oortelefoon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Resume</source>
        <translation>Scan hervatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery Save</source>
        <translation>Batterijbesparing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Width</source>
        <translation>Zoekbreedte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenuator</source>
        <translation>Verzwakker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM Antenna</source>
        <translation>AM-antenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Antenna</source>
        <translation>FM-antenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Beep</source>
        <translation>Toetstoon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S-Meter Beep</source>
        <translation>S-meter-toon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S-Meter Sens.</source>
        <translation>S-meter-gevoel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Search</source>
        <translation>Slim zoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad Lock</source>
        <translation>Toetsenblokkering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Step</source>
        <translation>Snelle stap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>(value %1)</source>
        <translation>(waarde %1)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="+15"/>
        <source>&amp;Set Mode Settings...</source>
        <translation>&amp;Set-modusinstellingen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Search Band Memories</source>
        <translation>&amp;Zoekbandgeheugens</translation>
    </message>
</context>
<context>
    <name>StockLists</name>
    <message>
        <location filename="../src/files/stock_lists.cpp" line="+27"/>
        <source>NOAA weather radio</source>
        <translation>NOAA-weerradio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FRS/GMRS</source>
        <translation>FRS/GMRS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marine VHF (simplex)</source>
        <translation>Marifoon (simplex)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Stock List</source>
        <translation>Standaardlijst importeren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;List:</source>
        <translation>&amp;Lijst:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into &amp;bank:</source>
        <translation>In &amp;bank:</translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Bank %1 has too few empty channels for the list: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Bank %1 heeft te weinig lege kanalen voor de lijst: %n gebruikt kanaal zou worden vervangen. Vervangen?</numerusform>
            <numerusform>Bank %1 heeft te weinig lege kanalen voor de lijst: %n gebruikte kanalen zouden worden vervangen. Vervangen?</numerusform>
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
        <translation>weggelaten: %1 km ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out: no position given</source>
        <translation>weggelaten: geen positie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left out by the filter</source>
        <translation>weggelaten door het filter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out</source>
        <translation>weggelaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: mode %1 not known</source>
        <translation>overgeslagen: modus %1 onbekend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1 cannot be received</source>
        <translation>overgeslagen: %1 kan niet worden ontvangen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>skipped: in a blocked range</source>
        <translation>overgeslagen: in een geblokkeerd bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: above 1299.99975 MHz</source>
        <translation>overgeslagen: boven 1299.99975 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: no frequency</source>
        <translation>overgeslagen: geen frequentie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: already in %1</source>
        <translation>overgeslagen: al in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: no channel left</source>
        <translation>overgeslagen: geen kanaal meer vrij</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (analog of %2)</source>
        <translation>%1 (analoog uit %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (band&apos;s mode)</source>
        <translation>%1 (modus van de band)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> (replaces a channel in use)</source>
        <translation> (vervangt een kanaal in gebruik)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Voork.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+213"/>
        <source>Import Channels</source>
        <translation>Kanalen importeren</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Open a CSV, TSV or semicolon file, or paste a table copied from a web page or a spreadsheet.</source>
        <translation>Open een CSV-, TSV- of puntkommabestand, of plak een tabel die u van een webpagina of uit een spreadsheet hebt gekopieerd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open File...</source>
        <translation>Bestand &amp;openen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Table</source>
        <translation>Tabel &amp;plakken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Frequency column:</source>
        <translation>&amp;Frequentiekolom:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tag column:</source>
        <translation>&amp;Naamkolom:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode column:</source>
        <translation>&amp;Moduskolom:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ref column:</source>
        <translation>&amp;Voorkeurskolom:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First empty channel</source>
        <translation>Eerste lege kanaal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip the line</source>
        <translation>De regel overslaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace that channel</source>
        <translation>Dat kanaal vervangen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First &amp;channel:</source>
        <translation>Eerste &amp;kanaal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frequency already &amp;held:</source>
        <translation>Frequentie al &amp;aanwezig:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only &amp;within</source>
        <translation>All&amp;een binnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distance in km</source>
        <translation>Afstand in km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;km of</source>
        <translation>km &amp;rond</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>latitude, longitude</source>
        <translation>breedte, lengte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point in decimal degrees, latitude then longitude</source>
        <translation>Punt in decimale graden, eerst breedte, dan lengte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the chosen &amp;line</source>
        <translation>Van de &amp;gekozen regel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the point as latitude, longitude in decimal degrees, for example 39.96, -105.51.</source>
        <translation>Typ het punt als breedte, lengte in decimale graden, bijvoorbeeld 39.96, -105.51.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Take lines &amp;by:</source>
        <translation>Regels nemen op &amp;basis van:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No column was found for the frequency: choose it above. The table&apos;s first lines as they are:</source>
        <translation>Geen kolom gevonden voor de frequentie: kies die hierboven. De eerste regels van de tabel zoals ze zijn:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+180"/>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Channel Tables (*.csv *.tsv *.txt)</source>
        <translation>Kanaaltabellen (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clipboard holds no text.</source>
        <translation>Het klembord bevat geen tekst.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pasted table</source>
        <translation>de geplakte tabel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semicolons</source>
        <translation>puntkomma&apos;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>komma&apos;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 lines, separated by %3%4.</source>
        <translation>%1: %2 regels, gescheiden door %3%4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, decimal commas</source>
        <translation>, met decimale komma&apos;s</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Values of %1 to take</source>
        <translation>Te nemen waarden van %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Import &amp;Channels...</source>
        <translation>Kanalen i&amp;mporteren...</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="+73"/>
        <source>read from %1 at %2</source>
        <translation>gelezen via %1 om %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the transfer (Esc)</source>
        <translation>De overdracht stoppen (Esc)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: </source>
        <translation>Mislukt: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Started %1</source>
        <translation>Gestart om %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ended %1 (%2 s): %3 bytes sent, %4 received</source>
        <translation>Beëindigd om %1 (%2 s): %3 bytes verzonden, %4 ontvangen</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;Read from VR-120</source>
        <translation>&amp;Lezen uit VR-120</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Write To VR-120</source>
        <translation>&amp;Schrijven naar VR-120</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Verify VR-120...</source>
        <translation>VR-120 &amp;verifiëren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fast Read</source>
        <translation>S&amp;nel lezen</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Verify the write now? Put the VR-120 in clone send mode as for a read, then click Yes.</source>
        <translation>Het schrijven nu verifiëren? Zet de VR-120 net als bij het lezen in de kloonmodus voor zenden en klik dan op Ja.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verified.</source>
        <translation>Geverifieerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120: identical.</source>
        <translation>VR-120 verifiëren: identiek.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verified: the VR-120 holds exactly the image that was sent.</source>
        <translation>Geverifieerd: de VR-120 bevat precies het geheugenimage dat is verzonden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The VR-120 does not hold the image that was sent:<byte value="xd"/>
</source>
        <translation>De VR-120 bevat niet het geheugenimage dat is verzonden:<byte value="xd"/>
</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... en nog %n<byte value="xd"/>
</numerusform>
            <numerusform>... en nog %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write the image again?</source>
        <translation><byte value="xd"/>
Het geheugenimage opnieuw schrijven?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120: differences found.</source>
        <translation>VR-120 verifiëren: verschillen gevonden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A transfer with the VR-120 is running in another tab. There is one cable: wait until that transfer has ended.</source>
        <translation>Er loopt een overdracht met de VR-120 in een ander tabblad. Er is één kabel: wacht tot die overdracht klaar is.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer</source>
        <translation>Overdracht</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_port.cpp" line="+24"/>
        <source>The cable chosen as %1 is now on %2.</source>
        <translation>De kabel die als %1 is gekozen, zit nu op %2.</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-325"/>
        <source>Transfer progress</source>
        <translation>Voortgang van de overdracht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stops the transfer (Esc)</source>
        <translation>Stopt de overdracht (Esc)</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+13"/>
        <source>Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.</source>
        <translation>Houd op de VR-120 [Func] + [Band] ingedrukt en zet hem aan. Op het display moet RX TX staan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press [Scan] on the VR-120. It should say R.</source>
        <translation>Druk op de VR-120 op [Scan]. Op het display moet R staan.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-63"/>
        <source>Listening...</source>
        <translation>Wachten op gegevens...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+20"/>
        <source>Read from VR-120 complete.</source>
        <translation>Lezen uit VR-120 voltooid.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading from VR-120: %1% complete...</source>
        <translation>Lezen uit VR-120: %1% voltooid...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing To VR-120: %1% complete...</source>
        <translation>Schrijven naar VR-120: %1% voltooid...</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Read from VR-120 cancelled.</source>
        <translation>Lezen uit VR-120 geannuleerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read from VR-120 failed.</source>
        <translation>Lezen uit VR-120 mislukt.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-8"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+3"/>
        <source>Write To VR-120 complete.</source>
        <translation>Schrijven naar VR-120 voltooid.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Write To VR-120 cancelled.</source>
        <translation>Schrijven naar VR-120 geannuleerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write To VR-120 failed.</source>
        <translation>Schrijven naar VR-120 mislukt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify VR-120 complete.</source>
        <translation>Verifiëren van VR-120 voltooid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 cancelled.</source>
        <translation>Verifiëren van VR-120 geannuleerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 failed.</source>
        <translation>Verifiëren van VR-120 mislukt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read From VR-120</source>
        <translation>Lezen uit VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write To VR-120</source>
        <translation>Schrijven naar VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120</source>
        <translation>VR-120 verifiëren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK to close this box.</source>
        <translation>Klik op OK om dit venster te sluiten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press [Mode] on the VR-120 to start the read.</source>
        <translation>Druk op de VR-120 op [Mode] om het lezen te starten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press [Mode] on the VR-120 to start the read (Ctrl+C stops waiting).</source>
        <translation>Druk op de VR-120 op [Mode] om het lezen te starten (Ctrl+C stopt het wachten).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK on this box to begin.</source>
        <translation>Klik in dit venster op OK om te beginnen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Complete.</source>
        <translation>Voltooid.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled: the window was closed.</source>
        <translation>Geannuleerd: het venster is gesloten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The read was cancelled and the image was left as it was.</source>
        <translation>Het lezen is geannuleerd en het geheugenimage is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was cancelled</source>
        <translation>Het schrijven is geannuleerd</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was stopped before any block was sent.</source>
        <translation>Het schrijven is gestopt voordat er een blok was verzonden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed: </source>
        <translation>Mislukt: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable was unplugged or the port went away during the write</source>
        <translation>Tijdens het schrijven is de kabel losgekoppeld of is de poort verdwenen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cable was unplugged or the port went away during the read</source>
        <translation>Tijdens het lezen is de kabel losgekoppeld of is de poort verdwenen</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.h" line="+27"/>
        <source>Press Enter to begin (Ctrl+C to cancel).</source>
        <translation>Druk op Enter om te beginnen (Ctrl+C om te annuleren).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The read was stopped and the image was left as it was.</source>
        <translation>Het lezen is gestopt en het geheugenimage is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The VR-120 holds a partial image. Run the write again.</source>
        <translation>De VR-120 bevat een onvolledig geheugenimage. Voer het schrijven opnieuw uit.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="-389"/>
        <source>Edit Tag</source>
        <translation>Naam bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Freq</source>
        <translation>Frequentie bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Mode</source>
        <translation>Modus bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Pref</source>
        <translation>Voorkeur bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Cells</source>
        <translation>Cellen bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Tag</source>
        <translation>Naam knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Freq</source>
        <translation>Frequentie knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Mode</source>
        <translation>Modus knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Pref</source>
        <translation>Voorkeur knippen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort Channels</source>
        <translation>Kanalen sorteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Series</source>
        <translation>Reeks vullen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Tags</source>
        <translation>Namen wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix Channels</source>
        <translation>Kanalen corrigeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode Settings</source>
        <translation>Set-modusinstellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Band Memories</source>
        <translation>Zoekbandgeheugens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered Changes</source>
        <translation>Herstelde wijzigingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import %1</source>
        <translation>%1 importeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode %1</source>
        <translation>Modus %1 instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Pref %1</source>
        <translation>Voorkeur %1 instellen</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Copy Channels</source>
        <translation>Kanalen kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry Differences</source>
        <translation>Verschillen overnemen</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../src/shell/view_menu.cpp" line="+112"/>
        <source>&amp;Colours</source>
        <translation>&amp;Kleuren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Light</source>
        <translation>&amp;Licht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dark</source>
        <translation>&amp;Donker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
</context>
<context>
    <name>WritePreview</name>
    <message numerus="yes">
        <location filename="../src/check/write_preview_commands.cpp" line="+31"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... en nog %n<byte value="xd"/>
</numerusform>
            <numerusform>... en nog %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write preview: no earlier read of the VR-120 on this port to compare with.</source>
        <translation>Schrijfvoorbeeld: er is geen eerdere leesbewerking van de VR-120 via deze poort om mee te vergelijken.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write Preview</source>
        <translation>Schrijfvoorbeeld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Check: </source>
        <translation><byte value="xd"/>
Controle: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write this image to the VR-120?</source>
        <translation><byte value="xd"/>
Dit geheugenimage naar de VR-120 schrijven?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/check/write_preview.cpp" line="+18"/>
        <source>banks %1</source>
        <translation>
            <numerusform>bank %1</numerusform>
            <numerusform>banken %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No earlier read of the VR-120: what it holds now is not known.</source>
        <translation>Geen eerdere leesactie van de VR-120: wat hij nu bevat is niet bekend.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing changes: the VR-120 already holds this image.</source>
        <translation>Er verandert niets: de VR-120 bevat dit geheugenimage al.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n channels change in %1</source>
        <translation>
            <numerusform>%n kanaal verandert in %1</numerusform>
            <numerusform>%n kanalen veranderen in %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 changed</source>
        <translation>%1 gewijzigd</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n search-band limits change</source>
        <translation>
            <numerusform>%n zoekbandgrens verandert</numerusform>
            <numerusform>%n zoekbandgrenzen veranderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other bytes change</source>
        <translation>
            <numerusform>%n overige byte verandert</numerusform>
            <numerusform>%n overige bytes veranderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>de120::BackupsModel</name>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="-112"/>
        <source>not an image</source>
        <translation>geen geheugenimage</translation>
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
        <translation>%1 is meer dan een kanaal kan bevatten: de cel houdt %2 MHz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A frequency has at most %1 characters: the cell keeps %2 MHz.</source>
        <translation>Een frequentie heeft hoogstens %1 tekens: de cel houdt %2 MHz.</translation>
    </message>
</context>
<context>
    <name>de120::CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="-127"/>
        <source>Findings</source>
        <translation>Bevindingen</translation>
    </message>
</context>
<context>
    <name>de120::FindBar</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="-218"/>
        <location line="+27"/>
        <location line="+24"/>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>A tag or frequency; Enter goes to the next match, Escape back to the grid</source>
        <translation>Een naam of frequentie; Enter gaat naar de volgende treffer, Escape terug naar de tabel</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Find, %1</source>
        <translation>Zoeken, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find, %1, %2</source>
        <translation>Zoeken, %1, %2</translation>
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
        <translation>Voorkeur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>leeg</translation>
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
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>de120::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+68"/>
        <source>The DE120 data has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>De DE120-gegevens zijn gewijzigd.<byte value="xd"/>
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <location line="+204"/>
        <location line="+1"/>
        <location line="+54"/>
        <source>Close Tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is in a transfer with the VR-120. Close its tab once the transfer has ended.</source>
        <translation>%1 is in een overdracht met de VR-120. Sluit het tabblad zodra de overdracht klaar is.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no image</source>
        <translation>geen geheugenimage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>untitled</source>
        <translation>naamloos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, modified</source>
        <translation>%1, gewijzigd</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open images</source>
        <translation>Geopende geheugenimages</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scroll Left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status line</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose Tab</source>
        <translation>Tabblad s&amp;luiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent &amp;Files</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit Channels</source>
        <translation>&amp;Kanalen bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port...</source>
        <translation>&amp;Poort...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Status Window</source>
        <translation>&amp;Statusvenster tonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen &amp;Images at Start</source>
        <translation>Geheugenimages bij het starten opnieuw &amp;openen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DE120 Settings</source>
        <translation>DE&amp;120-instellingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transfer</source>
        <translation>&amp;Overdracht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Next Tab</source>
        <translation>V&amp;olgend tabblad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Tab</source>
        <translation>Vo&amp;rig tabblad</translation>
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
        <translation>De wijzigingen in deze geheugenimages zijn niet opgeslagen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to save them?</source>
        <translation>Wilt u ze opslaan?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).</source>
        <translation>Open een geheugenimage (Bestand, Openen) of lees uw VR-120 uit (Overdracht, Lezen uit VR-120).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Clear List</source>
        <translation>Lijst &amp;wissen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>It was removed from the Recent Files list</source>
        <translation>Het is uit de lijst Recente bestanden verwijderd</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is a channel list. Open an image or read your VR-120 first, then import the list into it.</source>
        <translation>%1 is een kanaallijst. Open eerst een geheugenimage of lees uw VR-120 uit, en importeer de lijst daarin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Import CSV</source>
        <translation>CSV importeren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import the channels of %1 into the image?</source>
        <translation>De kanalen van %1 in het geheugenimage importeren?</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save File As..</source>
        <translation>Bestand opslaan als..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VR-120 Files (*.120)</source>
        <translation>VR-120-bestanden (*.120)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backups folder is kept by the program. Save the image in another folder.</source>
        <translation>De map met reservekopieën wordt door het programma beheerd. Sla het geheugenimage in een andere map op.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 bestaat al.<byte value="xd"/>
Wilt u het bestand vervangen?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Saved to %1.</source>
        <translation>Opgeslagen in %1.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Not opened again: %1</source>
        <translation>Niet opnieuw geopend: %1</translation>
    </message>
</context>
<context>
    <name>de120::PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="-214"/>
        <source>Serial port</source>
        <translation>Seriële poort</translation>
    </message>
</context>
<context>
    <name>de120::PrintRangeDialog</name>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="-74"/>
        <source>First memory</source>
        <translation>Eerste geheugenkanaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last memory</source>
        <translation>Laatste geheugenkanaal</translation>
    </message>
</context>
<context>
    <name>de120::SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="-21"/>
        <source>%1, lower limit</source>
        <translation>%1, ondergrens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, lower limit mode</source>
        <translation>%1, modus van ondergrens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit</source>
        <translation>%1, bovengrens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit mode</source>
        <translation>%1, modus van bovengrens</translation>
    </message>
</context>
<context>
    <name>de120::TableImportDialog</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="-385"/>
        <source>Channels to import</source>
        <translation>Te importeren kanalen</translation>
    </message>
</context>
</TS>
