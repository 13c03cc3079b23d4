<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/shell/about_dialog.cpp" line="+12"/>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VR-120 Norvane</source>
        <translation>VR-120 Norvane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Versione </translation>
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
        <translation>&amp;Backup...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>copy of </source>
        <translation>copia di </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backup not written: </source>
        <translation>Impossibile scrivere il backup: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No backup of %1 could be made:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it without a backup?</source>
        <translation>Impossibile creare un backup di %1:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Sostituirlo senza backup?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="+66"/>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels in use</source>
        <translation>Canali occupati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Folder</source>
        <translation>Mostra &amp;cartella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file manager could show the folder. The backups are in %1; the path was copied to the clipboard.</source>
        <translation>Nessun gestore di file è riuscito a mostrare la cartella. I backup si trovano in %1; il percorso è stato copiato negli appunti.</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <location filename="../src/bandmap/band_map_widget.cpp" line="+33"/>
        <location line="+133"/>
        <source>Band Map</source>
        <translation>Mappa delle bande</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Band Map</source>
        <translation>&amp;Mappa delle bande</translation>
    </message>
    <message>
        <location filename="../src/bandmap/band_map_layout.cpp" line="+183"/>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <location filename="../src/check/band_plan.cpp" line="+19"/>
        <source>AM broadcast</source>
        <translation>radiodiffusione AM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FM broadcast</source>
        <translation>radiodiffusione FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aviation</source>
        <translation>aeronautica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>radioamatori 2 m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>marine</source>
        <translation>marittima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA</source>
        <translation>NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>amateur 70 cm</source>
        <translation>radioamatori 70 cm</translation>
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
        <translation>sotto i 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>broadcast AM</source>
        <translation>radiodiffusione AM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF low</source>
        <translation>mobile terrestre VHF bassa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM broadcast</source>
        <translation>radiodiffusione FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aeronautical</source>
        <translation>aeronautica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>radioamatoriale 2 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF high</source>
        <translation>mobile terrestre VHF alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marine VHF</source>
        <translation>marittima VHF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA weather</source>
        <translation>meteo NOAA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile UHF</source>
        <translation>mobile terrestre UHF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>amateur 70 cm</source>
        <translation>radioamatoriale 70 cm</translation>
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
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort &amp;by:</source>
        <translation>Ordina &amp;per:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+42"/>
        <source>Fill Series</source>
        <translation>Riempi serie</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start (MHz):</source>
        <translation>&amp;Inizio (MHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tep (kHz):</source>
        <translation>&amp;Passo (kHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Count:</source>
        <translation>&amp;Numero:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag &amp;prefix:</source>
        <translation>Pre&amp;fisso nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tag or frequency</source>
        <translation>nome o frequenza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>0 of 0</source>
        <translation>0 di 0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 - %3</source>
        <translation>%1 di %2 – %3</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Sort Channels...</source>
        <translation>&amp;Ordina canali...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>Tro&amp;va...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set &amp;Mode</source>
        <translation>Imposta &amp;modo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set P&amp;ref</source>
        <translation>Imposta &amp;preferenza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;On</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ff</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lear Tags</source>
        <translation>Cancella nom&amp;i</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill S&amp;eries...</source>
        <translation>Riempi s&amp;erie...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select the rows first (click the row numbers).</source>
        <translation>Seleziona prima le righe (fai clic sui numeri di riga).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorted %1.</source>
        <translation>Righe ordinate: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>There are too few empty channels from %1 on for the series: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Da %1 in poi ci sono troppo pochi canali vuoti per la serie: verrebbe sostituito %n canale in uso. Sostituirlo?</numerusform>
            <numerusform>Da %1 in poi ci sono troppo pochi canali vuoti per la serie: verrebbero sostituiti %n canali in uso. Sostituirli?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CableTest</name>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="+19"/>
        <source>Test Cable</source>
        <translation>Test del cavo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test &amp;Cable...</source>
        <translation>&amp;Test del cavo...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Cable on %1</source>
        <translation>Test del cavo su %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed: </source>
        <translation>Non riuscito: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable works.</source>
        <translation>Il cavo funziona.</translation>
    </message>
</context>
<context>
    <name>ChannelCheck</name>
    <message>
        <location filename="../src/check/channel_check.cpp" line="+35"/>
        <source>no mode</source>
        <translation>nessun modo</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>no tag, while %1 of the bank&apos;s %n other channels have one</source>
        <translation>
            <numerusform>senza nome, mentre %1 su %n altro canale del banco ne ha uno</numerusform>
            <numerusform>senza nome, mentre %1 degli altri %n canali del banco ne hanno uno</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search band %1: %2</source>
        <translation>Banda di ricerca %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%n findings.</source>
        <translation>
            <numerusform>%n problema rilevato.</numerusform>
            <numerusform>%n problemi rilevati.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WFM is not used %1 (use AM or NFM)</source>
        <translation>WFM non si usa %1 (usa AM o NFM)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 expected in the %2 band, stored as %3</source>
        <translation>%1 previsto nella banda %2, memorizzato come %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>lower limit %1 lies above the upper limit %2</source>
        <translation>il limite inferiore %1 è sopra il limite superiore %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 also in %2</source>
        <translation>%1 anche in %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>tag &quot;%1&quot; has characters the VR-120 does not show</source>
        <translation>il nome &quot;%1&quot; contiene caratteri che il VR-120 non mostra</translation>
    </message>
</context>
<context>
    <name>ChannelCopy</name>
    <message>
        <location filename="../src/grid/channel_copy.cpp" line="+109"/>
        <source>Nothing copied from %1</source>
        <translation>Nulla copiato da %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to copy from %1</source>
        <translation>Nulla da copiare da %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Copied %n channels from %1</source>
        <translation>
            <numerusform>Copiato %n canale da %1</numerusform>
            <numerusform>Copiati %n canali da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will copy %n channels from %1</source>
        <translation>
            <numerusform>Verrà copiato %n canale da %1</numerusform>
            <numerusform>Verranno copiati %n canali da %1</numerusform>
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
        <translation> nei canali da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; sostituito %n canale occupato</numerusform>
            <numerusform>; sostituiti %n canali occupati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; verrà sostituito %n canale occupato</numerusform>
            <numerusform>; verranno sostituiti %n canali occupati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels skipped: frequency already in a channel</source>
        <translation>
            <numerusform>%n canale saltato: frequenza già in un canale</numerusform>
            <numerusform>%n canali saltati: frequenza già in un canale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n channels skipped: no channel left after %1</source>
        <translation>
            <numerusform>%n canale saltato: nessun canale libero dopo %1</numerusform>
            <numerusform>%n canali saltati: nessun canale libero dopo %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen rows hold no channel.</source>
        <translation>Le righe scelte non contengono alcun canale.</translation>
    </message>
</context>
<context>
    <name>ChannelCopyDialog</name>
    <message>
        <location filename="../src/editor/channel_copy_dialog.cpp" line="+46"/>
        <source>Copy Channels To</source>
        <translation>Copia canali in</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 to %2 of %3: %n channels in use</source>
        <translation>
            <numerusform>Da %1 a %2 di %3: %n canale occupato</numerusform>
            <numerusform>Da %1 a %2 di %3: %n canali occupati</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first empty channel</source>
        <translation>Il primo canale vuoto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A frequency the image holds already</source>
        <translation>Una frequenza che l’immagine contiene già</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip it</source>
        <translation>&amp;Saltarla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep it as well</source>
        <translation>&amp;Tenerla comunque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace that channel</source>
        <translation>Sostituire &amp;quel canale</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Into:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First channel:</source>
        <translation>&amp;Primo canale:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Ch&amp;annels To...</source>
        <translation>Copia canali &amp;su...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the current image</source>
        <translation>l’immagine attuale</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="+27"/>
        <source>Set mode to %1</source>
        <translation>Imposta il modo su %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the tag</source>
        <translation>Cancella il nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set tag to %1</source>
        <translation>Imposta il nome su %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Swap the limits</source>
        <translation>Scambia i limiti</translation>
    </message>
    <message>
        <location filename="../src/check/channel_check.cpp" line="-102"/>
        <source>No findings.</source>
        <translation>Nessun problema rilevato.</translation>
    </message>
    <message>
        <location filename="../src/check/check_window.cpp" line="+18"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search band</source>
        <translation>Banda di ricerca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tag</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check Channels</source>
        <translation>Controlla canali</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finding</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a finding to go to its channel</source>
        <translation>Doppio clic su un problema per andare al suo canale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fix</source>
        <translation>&amp;Correggi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply the fixes ticked, as one step Undo takes back</source>
        <translation>Applica le correzioni spuntate in un&apos;unica operazione, annullabile con Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Again</source>
        <translation>Controlla di &amp;nuovo</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>Fixed %n of the findings.</source>
        <translation>
            <numerusform>%n problema corretto.</numerusform>
            <numerusform>%n problemi corretti.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;heck Channels...</source>
        <translation>Contro&amp;lla canali...</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+23"/>
        <source>open each IMAGE and save it as the OUT after it in normal form (&quot;.120&quot; added when OUT has no &quot;.&quot;); a failed pair writes nothing and the others go on</source>
        <translation>apre ogni IMAGE e la salva come l&apos;OUT che la segue in forma normale (&quot;.120&quot; aggiunto se OUT non ha &quot;.&quot;); una coppia non riuscita non scrive nulla e le altre proseguono</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print each frequency text as the editor normalises it</source>
        <translation>stampa ogni testo di frequenza come lo normalizza l&apos;editor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the channels in use of IMAGE to the list CSV in the own layout (default) or the CHIRP layout (&quot;.csv&quot; added when CSV has no &quot;.&quot;)</source>
        <translation>scrive i canali in uso di IMAGE nella lista CSV nel formato proprio (predefinito) o nel formato CHIRP (&quot;.csv&quot; aggiunto se CSV non ha &quot;.&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); any other table with a frequency column goes into the channels from ROW (default the first empty one), a frequency already held skipped (default), kept as well or replacing that channel</source>
        <translation>unisce la lista CSV (formato proprio o CHIRP, riconosciuto dall&apos;intestazione) in IMAGE e salva il risultato come OUT (&quot;.120&quot; aggiunto se OUT non ha &quot;.&quot;); qualsiasi altra tabella con una colonna di frequenze va nei canali da ROW (predefinito il primo vuoto), e una frequenza già presente viene saltata (predefinito), tenuta comunque o sostituisce quel canale</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;)</source>
        <translation>ordina i canali delle righe da FIRST a LAST (predefinito 1-640) e salva il risultato come OUT (&quot;.120&quot; aggiunto se OUT non ha &quot;.&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write the printed channel list of IMAGE, the channels in use of rows START to END (default all 640; a row 1..640 or &quot;Bank 2 - 5&quot;), to PDF (&quot;.pdf&quot; added when PDF has no &quot;.&quot;); --empty-rows: every row of the range, empty channels included</source>
        <translation>scrivere l&apos;elenco stampato dei canali di IMAGE, i canali in uso delle righe da START a END (predefinito tutte le 640; una riga 1..640 o &quot;Bank 2 - 5&quot;), in PDF (&quot;.pdf&quot; aggiunto se PDF non ha &quot;.&quot;); --empty-rows: ogni riga dell&apos;intervallo, compresi i canali vuoti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>clone read: receive the VR-120&apos;s memory over PORT (&quot;1&quot;..&quot;12&quot; or a device name) and save it as OUT exactly as received (&quot;.120&quot; added when OUT has no &quot;.&quot;); a backup of it, and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire&apos;s pace, back to the standard pace on the first anomaly</source>
        <translation>lettura per clonazione: riceve la memoria del VR-120 tramite PORT (&quot;1&quot;..&quot;12&quot; o un nome di dispositivo) e la salva come OUT esattamente come ricevuta (&quot;.120&quot; aggiunto se OUT non ha &quot;.&quot;); ne viene tenuto un backup, e del file che OUT sostituisce, salvo con --no-backup; --fast: al ritmo della linea, tornando al ritmo standard alla prima anomalia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT</source>
        <translation>scrittura per clonazione: scrive IMAGE in forma normale sul VR-120 in attesa in modalità di clonazione su PORT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clone read from PORT and compare with what &apos;de120 write PORT IMAGE&apos; sends (0 equal, 1 different, 2 trouble)</source>
        <translation>lettura per clonazione da PORT e confronto con ciò che invia &apos;de120 write PORT IMAGE&apos; (0 uguale, 1 diverso, 2 problema)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>list the automatic backups, newest first: date time, kind, channels in use, path</source>
        <translation>elenca i backup automatici, dal più recente: data ora, tipo, canali in uso, percorso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print what differs between the images A and B (0 equal, 1 different, 2 trouble)</source>
        <translation>stampa ciò che differisce tra le immagini di memoria A e B (0 uguale, 1 diverso, 2 problema)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing found, 1 findings, 2 trouble)</source>
        <translation>controlla i canali di IMAGE: un problema per riga, dal più grave, poi il conteggio (0 nulla trovato, 1 problemi, 2 errore)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or PNG</source>
        <translation>disegna la mappa delle bande di IMAGE (i canali su un asse di frequenza, una corsia per banco) come SVG o PNG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)</source>
        <translation>controlla che il cavo di clonazione su PORT restituisca l&apos;eco di ciò che viene inviato (0 funziona, 1 no, 2 problema)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edits VR-120 clone memory images (.120 files) from the command line.</source>
        <translation>Modifica le immagini di memoria di clonazione del VR-120 (file .120) dalla riga di comando.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A command refuses an IMAGE that plainly is not an image (a CSV list, a PDF, text)
unless --force is given.</source>
        <translation>Un comando rifiuta un&apos;IMAGE che chiaramente non è un&apos;immagine di memoria (una lista CSV, un PDF, testo)
se non si indica --force.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit status: 0 on success, 1 on failure, 2 for bad arguments.</source>
        <translation>Stato di uscita: 0 in caso di successo, 1 in caso di errore, 2 per argomenti non validi.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;de120 --help&apos; for more information.</source>
        <translation>Prova &apos;de120 --help&apos; per ulteriori informazioni.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de120: unknown command &apos;%1&apos;</source>
        <translation>de120: comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_print.cpp" line="+46"/>
        <source>de120: START and END are channel rows 1 to 640 or &quot;Bank 0 - 0&quot; to &quot;Bank 9 - 63&quot;</source>
        <translation>de120: START e END sono righe di canale da 1 a 640 o da &quot;Bank 0 - 0&quot; a &quot;Bank 9 - 63&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="-165"/>
        <source>copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as SRC holds it, into DST from row ROW on (default the first empty one) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); a frequency DST holds already is skipped (default), kept as well or replaces that channel</source>
        <translation>copiare i canali occupati delle righe da FIRST a LAST di SRC (predefinito 1-640), ogni byte come lo contiene SRC, in DST dalla riga ROW in poi (predefinita la prima vuota) e salvare il risultato come OUT («.120» aggiunto se OUT non ha «.»); una frequenza che DST contiene già viene saltata (predefinito), tenuta anch’essa o sostituisce quel canale</translation>
    </message>
</context>
<context>
    <name>CloneProtocol</name>
    <message numerus="yes">
        <location filename="../src/transfer/clone_protocol.cpp" line="+45"/>
        <source>The VR-120 did not answer within %n seconds: its clone send never started. Check the cable and the port, then run the read again and press [Mode] on the VR-120.</source>
        <translation>
            <numerusform>Il VR-120 non ha risposto entro %n secondo: il suo invio per clonazione non è mai partito. Controlla il cavo e la porta, poi ripeti la lettura e premi [Mode] sul VR-120.</numerusform>
            <numerusform>Il VR-120 non ha risposto entro %n secondi: il suo invio per clonazione non è mai partito. Controlla il cavo e la porta, poi ripeti la lettura e premi [Mode] sul VR-120.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The VR-120 answered %n times without sending block %1</source>
        <translation>
            <numerusform>Il VR-120 ha risposto %n volta senza inviare il blocco %1</numerusform>
            <numerusform>Il VR-120 ha risposto %n volte senza inviare il blocco %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 did not answer for %n seconds (%1)</source>
        <translation>
            <numerusform>Il VR-120 non ha risposto per %n secondo (%1)</numerusform>
            <numerusform>Il VR-120 non ha risposto per %n secondi (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 kept sending for %n seconds after an answer</source>
        <translation>
            <numerusform>Il VR-120 ha continuato a inviare per %n secondo dopo una risposta</numerusform>
            <numerusform>Il VR-120 ha continuato a inviare per %n secondi dopo una risposta</numerusform>
        </translation>
    </message>
    <message>
        <location line="+207"/>
        <source>What came on the port is not the VR-120&apos;s opening message (%1)</source>
        <translation>Ciò che è arrivato sulla porta non è il messaggio di apertura del VR-120 (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the port is the one the clone cable is plugged into</source>
        <translation>Controlla che la porta sia quella a cui è collegato il cavo di clonazione</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>after the last block</source>
        <translation>dopo l&apos;ultimo blocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at block %1 of %2</source>
        <translation>al blocco %1 di %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The VR-120 sent block %1 where block %2 was due</source>
        <translation>Il VR-120 ha inviato il blocco %1 quando era atteso il blocco %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Block %1 from the VR-120 has a bad checksum (%2 received, %3 computed)</source>
        <translation>Il blocco %1 dal VR-120 ha un checksum errato (%2 ricevuto, %3 calcolato)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run the read again</source>
        <translation>Ripeti la lettura</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+53"/>
        <location line="+56"/>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Co&amp;mpare With...</source>
        <translation>Con&amp;fronta con...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Compare With </source>
        <translation>Confronto con </translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+70"/>
        <source>This image</source>
        <translation>Questa immagine di memoria</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Identical</source>
        <translation>Identici</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/compare/image_compare.cpp" line="+240"/>
        <source>Other bytes</source>
        <translation>Altri byte</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-213"/>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Set mode: %1</source>
        <translation>Modo Set: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Search band %1 lower</source>
        <translation>Banda di ricerca %1 inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search band %1 upper</source>
        <translation>Banda di ricerca %1 superiore</translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n differ (%1)</source>
        <translation>
            <numerusform>%n diverso (%1)</numerusform>
            <numerusform>%n diversi (%1)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The images are identical.</source>
        <translation>Le immagini di memoria sono identiche.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n settings</source>
        <translation>
            <numerusform>%n impostazione</numerusform>
            <numerusform>%n impostazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n altro byte</numerusform>
            <numerusform>%n altri byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 differ</source>
        <translation>
            <numerusform>%1 è diverso</numerusform>
            <numerusform>%1 sono diversi</numerusform>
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
        <translation>Riporta la &amp;riga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;All</source>
        <translation>Riporta &amp;tutto</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>An image file...</source>
        <translation>Un file di immagine di memoria...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare this image &amp;with:</source>
        <translation>Confronta questa immagine di memoria &amp;con:</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/files/csv_commands.cpp" line="+78"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the CSV file.</source>
        <translation> è il file di immagine di memoria in modifica.<byte value="xd"/>
Scegli un altro nome per il file CSV.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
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
            <numerusform>Esportato %n canale in %1.</numerusform>
            <numerusform>Esportati %n canali in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import From .CSV...</source>
        <translation>&amp;Importa da .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export To .CSV...</source>
        <translation>Es&amp;porta in .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import S&amp;tock List...</source>
        <translation>Importa e&amp;lenco predefinito...</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message numerus="yes">
        <location filename="../src/files/csv_format.cpp" line="+771"/>
        <source>Imported %n channels from %1; %2</source>
        <translation>
            <numerusform>Importato %n canale da %1; %2</numerusform>
            <numerusform>Importati %n canali da %1; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines skipped.</source>
        <translation>
            <numerusform>%n riga saltata.</numerusform>
            <numerusform>%n righe saltate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <location filename="../src/shell/desktop_commands.cpp" line="+37"/>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The user guide is not installed with this copy of the program. It is the file docs/guide.md of the program&apos;s sources.</source>
        <translation>La guida utente non è installata con questa copia del programma. È il file docs/guide.md del codice sorgente del programma.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DE120 Norvane User Guide</source>
        <translation>Guida utente di DE120 Norvane</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/base/error.cpp" line="+12"/>
        <source>File not found: </source>
        <translation>File non trovato: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission denied: </source>
        <translation>Accesso negato: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Disk full: </source>
        <translation>Disco pieno: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path/File access error: </source>
        <translation>Errore di accesso a percorso/file: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: </source>
        <translation>Percorso non trovato: </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Out of memory: </source>
        <translation>Memoria insufficiente: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device I/O error: </source>
        <translation>Errore di I/O del dispositivo: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input past end of file: </source>
        <translation>Lettura oltre la fine del file: </translation>
    </message>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+45"/>
        <location filename="../src/workspace/ui.h" line="+33"/>
        <source>Error %1: %2</source>
        <translation>Errore %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="-29"/>
        <location filename="../src/workspace/ui.h" line="+1"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <location filename="../src/workspace/file_chooser.h" line="+28"/>
        <source>VR-120 Files (*.120 *.tk1)</source>
        <translation>File VR-120 (*.120 *.tk1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>FillSeries</name>
    <message>
        <location filename="../src/grid/bulk_edit.cpp" line="+218"/>
        <source>The start frequency must be a number of MHz from 0 to 1299.99750.</source>
        <translation>La frequenza iniziale deve essere compresa tra 0 e 1299.99750 MHz.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step must not be 0.</source>
        <translation>Il passo non può essere 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mode must be NFM, WFM or AM.</source>
        <translation>Il modo deve essere NFM, WFM o AM.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The count must be at least 1.</source>
        <translation>Il numero deve essere almeno 1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The series would run past %1: at most %n channels fit from this row.</source>
        <translation>
            <numerusform>La serie andrebbe oltre %1: da questa riga entra al massimo %n canale.</numerusform>
            <numerusform>La serie andrebbe oltre %1: da questa riga entrano al massimo %n canali.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The series would leave the receiver&apos;s range (0 to 1299.99750 MHz) at channel %1.</source>
        <translation>La serie uscirebbe dalla gamma del ricevitore (da 0 a 1299.99750 MHz) al canale %1.</translation>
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
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Move the selected rows up</source>
        <translation>Sposta in alto le righe selezionate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move the selected rows down</source>
        <translation>Sposta in basso le righe selezionate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected rows</source>
        <translation>Elimina le righe selezionate</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>There is already data in the cells to be pasted to. Overwrite?</source>
        <translation>Le celle in cui incollare contengono già dati. Sovrascriverli?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The grid was changed elsewhere; the undo history was cleared.</source>
        <translation>La tabella è stata modificata altrove; la cronologia degli annullamenti è stata cancellata.</translation>
    </message>
</context>
<context>
    <name>GridHeaders</name>
    <message>
        <location filename="../src/grid/grid_mapping.cpp" line="+16"/>
        <source>Tag</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masked</source>
        <translation>Masch.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPT SH</source>
        <translation>Shift R.</translation>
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
        <translation>Tono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TX Pwr</source>
        <translation>Pot. TX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dev</source>
        <translation>Dev.</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="+265"/>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <location filename="../src/tables/import_plan.cpp" line="+28"/>
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%n riga saltata: %1</numerusform>
            <numerusform>%n righe saltate: %1</numerusform>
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
        <translation>Nulla importato da %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to import from %1</source>
        <translation>Nulla da importare da %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n channels from %1</source>
        <translation>
            <numerusform>Importato %n canale da %1</numerusform>
            <numerusform>Importati %n canali da %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will import %n channels from %1</source>
        <translation>
            <numerusform>Verrà importato %n canale da %1</numerusform>
            <numerusform>Verranno importati %n canali da %1</numerusform>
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
        <translation> nei canali da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; sostituito %n canale occupato</numerusform>
            <numerusform>; sostituiti %n canali occupati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; verrà sostituito %n canale occupato</numerusform>
            <numerusform>; verranno sostituiti %n canali occupati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines of mixed modes taken in their analog mode: %1</source>
        <translation>
            <numerusform>%n riga a modi misti presa nel suo modo analogico: %1</numerusform>
            <numerusform>%n righe a modi misti prese nel loro modo analogico: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines without a mode take their band&apos;s mode</source>
        <translation>
            <numerusform>%n riga senza modo prende il modo della sua banda</numerusform>
            <numerusform>%n righe senza modo prendono il modo della loro banda</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>modes the VR-120 cannot receive: %1</source>
        <translation>modi che il VR-120 non può ricevere: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode not known: %1</source>
        <translation>modo sconosciuto: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table has no lines under its header.</source>
        <translation>La tabella non ha righe sotto l’intestazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no frequency the VR-120 can tune</source>
        <translation>nessuna frequenza sintonizzabile dal VR-120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no column of the table holds the frequency</source>
        <translation>nessuna colonna della tabella contiene la frequenza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency already in a channel</source>
        <translation>frequenza già in un canale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no channel left after %1</source>
        <translation>nessun canale libero dopo %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines left out by choice</source>
        <translation>
            <numerusform>%n riga esclusa per scelta</numerusform>
            <numerusform>%n righe escluse per scelta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n lines left out: their %1 is none of %2</source>
        <translation>
            <numerusform>%n riga esclusa: il suo %1 non è nessuno di %2</numerusform>
            <numerusform>%n righe escluse: il loro %1 non è nessuno di %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines left out: farther than %1 km</source>
        <translation>
            <numerusform>%n riga esclusa: oltre %1 km</numerusform>
            <numerusform>%n righe escluse: oltre %1 km</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distances from %1 to %2 km.</source>
        <translation>Distanze da %1 a %2 km.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text read as %1.</source>
        <translation>Testo letto come %1.</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <location filename="../src/shell/language_settings.cpp" line="+39"/>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language changes when the program is started again.</source>
        <translation>La lingua cambia al prossimo avvio del programma.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>Lingua di &amp;sistema</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Takes effect at the next start</source>
        <translation>Ha effetto dal prossimo avvio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show frequencies with the locale&apos;s &amp;decimal mark</source>
        <translation>Mostra le frequenze con il separatore &amp;decimale locale</translation>
    </message>
</context>
<context>
    <name>OpenChecks</name>
    <message>
        <location filename="../src/files/open_checks.cpp" line="+16"/>
        <source> Open it anyway?</source>
        <translation> Aprirlo comunque?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a VR-120 image file (.120). Save the image into it? No chooses another name.</source>
        <translation>%1 non è un file di immagine di memoria del VR-120 (.120). Salvarvi comunque l&apos;immagine di memoria? Con «No» si sceglie un altro nome.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <location filename="../src/grid/clipboard_text.cpp" line="+35"/>
        <source>has no frequency</source>
        <translation>non ha frequenza</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>has a frequency of 1300 MHz or more</source>
        <translation>ha una frequenza di 1300 MHz o più</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>line %1 %2</source>
        <translation>la riga %1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Pasted %n rows</source>
        <translation>
            <numerusform>Incollata %n riga</numerusform>
            <numerusform>Incollate %n righe</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing pasted</source>
        <translation>Niente incollato</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e ancora %n</numerusform>
            <numerusform>%1 e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>; %n lines skipped: %1</source>
        <translation>
            <numerusform>; %n riga saltata: %1</numerusform>
            <numerusform>; %n righe saltate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n lines past row 640 left out</source>
        <translation>
            <numerusform>; %n riga oltre la riga 640 esclusa</numerusform>
            <numerusform>; %n righe oltre la riga 640 escluse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="+70"/>
        <source>%1 is a folder, not a serial port.</source>
        <translation>%1 è una cartella, non una porta seriale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a file, not a serial port.</source>
        <translation>%1 è un file, non una porta seriale.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comm Port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>There is no %1 on this computer now. OK keeps it for when the cable is plugged in.</source>
        <translation>Al momento su questo computer non c&apos;è %1. OK lo conserva per quando il cavo sarà collegato.</translation>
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
        <translation>COM n è /dev/ttyS(n-1). I cavi USB compaiono come /dev/ttyUSBn o /dev/ttyACMn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <location line="+140"/>
        <source> Choose a port from the list or type the device of the cable.</source>
        <translation> Scegli una porta dall&apos;elenco o digita il dispositivo del cavo.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/print_commands.cpp" line="+28"/>
        <source>Export To PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source><byte value="xd"/>
Printing %n pages to </source>
        <translation>
            <numerusform><byte value="xd"/>
Stampa di %n pagina su </numerusform>
            <numerusform><byte value="xd"/>
Stampa di %n pagine su </numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation> è il file di immagine di memoria in modifica.<byte value="xd"/>
Scegli un altro nome per il file PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation> esiste già.<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The printer reported an error.</source>
        <translation>La stampante ha segnalato un errore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing to %1 failed: %2<byte value="xd"/>
%3 of the pages were sent to the printer.</source>
        <translation>Stampa su %1 non riuscita: %2<byte value="xd"/>
%3 delle pagine sono state inviate alla stampante.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+15"/>
        <location line="+23"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>No printer is installed, or none is set as the default printer.<byte value="xd"/>
The channel list can be saved with Export To PDF instead.</source>
        <translation>Non è installata alcuna stampante, oppure nessuna è impostata come predefinita.<byte value="xd"/>
L&apos;elenco dei canali può invece essere salvato con Esporta in PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print to Default Printer...</source>
        <translation>Stampa sulla stampante predefinita...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 cannot be used.</source>
        <translation>La stampante %1 non può essere usata.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing is not available: its module could not be loaded.<byte value="xd"/>
%1</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare il suo modulo.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export To PDF...</source>
        <translation>Esporta in PDF...</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>Esportata %n pagina in %1.</numerusform>
            <numerusform>Esportate %n pagine in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print Preview...</source>
        <translation>Anteprima di stampa...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The preview could not be made: </source>
        <translation>Impossibile creare l&apos;anteprima: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view...</source>
        <translation>Antepri&amp;ma di stampa...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export To P&amp;DF...</source>
        <translation>Esporta in P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="+58"/>
        <source>Memory Range:</source>
        <translation>Intervallo di memorie:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only channels in &amp;use</source>
        <translation>Solo canali in &amp;uso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The memory range starts after it ends: row %1 comes after row %2.<byte value="xd"/>
Enter a first row no greater than the last.</source>
        <translation>L&apos;intervallo di memorie inizia dopo la sua fine: la riga %1 viene dopo la riga %2.<byte value="xd"/>
Inserisci una prima riga non successiva all&apos;ultima.</translation>
    </message>
    <message>
        <location filename="../src/printing/print_render.cpp" line="+110"/>
        <source>The printer could not start the print job.</source>
        <translation>La stampante non ha potuto avviare il lavoro di stampa.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer could not start page %1.</source>
        <translation>La stampante non ha potuto avviare la pagina %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer could not finish the print job.</source>
        <translation>La stampante non ha potuto completare il lavoro di stampa.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The memory range holds no channel in use to print.</source>
        <translation>L&apos;intervallo di memorie non contiene alcun canale in uso da stampare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory range holds no rows to print.</source>
        <translation>L&apos;intervallo di memorie non contiene righe da stampare.</translation>
    </message>
    <message>
        <location filename="../src/printing/page_layout.cpp" line="+219"/>
        <source>%1 - Page %2 of %3</source>
        <translation>%1 - Pagina %2 di %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../src/shell/recovery.cpp" line="+71"/>
        <source>the image</source>
        <translation>l&apos;immagine di memoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DE120 Norvane was ended before the changes to %1 were saved. They were kept.<byte value="xd"/>
Do you want to open them?</source>
        <translation>DE120 Norvane è stato chiuso prima che le modifiche a %1 fossero salvate. Sono state conservate.<byte value="xd"/>
Vuoi aprirle?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>recovered changes</source>
        <translation>modifiche recuperate</translation>
    </message>
</context>
<context>
    <name>SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="+22"/>
        <source>Search Band Memories</source>
        <translation>Memorie delle bande di ricerca</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lower</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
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
        <translation>%1 non ha un&apos;impostazione di bassa latenza: il suo driver passa i byte ricevuti un po&apos; più tardi, cosa che il trasferimento prevede.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the program at the other end of the pseudo-terminal closed it</source>
        <translation>il programma all&apos;altro capo dello pseudo-terminale lo ha chiuso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is gone (the adapter was unplugged or the receiver switched off)</source>
        <translation>il dispositivo non c&apos;è più (l&apos;adattatore è stato scollegato o il ricevitore spento)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line was hung up (the cable was pulled, or the adapter reset)</source>
        <translation>la linea è stata chiusa (il cavo è stato staccato o l&apos;adattatore si è riavviato)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device stopped answering (the adapter may have been unplugged)</source>
        <translation>il dispositivo non risponde più (forse l&apos;adattatore è stato scollegato)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You are not allowed to use %1. Add your user to the group &quot;%2&quot; that owns the device (for example: sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Non hai il permesso di usare %1. Aggiungi il tuo utente al gruppo «%2», proprietario del dispositivo (per esempio: sudo usermod -aG %2 $USER), poi esci dalla sessione e accedi di nuovo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are not allowed to use %1: the device allows only its owner%2. Let the group &quot;dialout&quot; use the cable with a udev rule: put the line
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and plug it in again. Add your user to the group &quot;dialout&quot; (for example: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Non hai il permesso di usare %1: il dispositivo consente l&apos;accesso solo al suo proprietario%2. Consenti al gruppo «dialout» di usare il cavo con una regola udev: scrivi la riga
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
in /etc/udev/rules.d/60-vr120-cable.rules%5, poi scollega il cavo e ricollegalo. Aggiungi il tuo utente al gruppo «dialout» (per esempio: sudo usermod -aG dialout $USER), poi esci dalla sessione e accedi di nuovo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (VVVV and PPPP are the cable&apos;s vendor and product id, as lsusb shows them: ID VVVV:PPPP)</source>
        <translation> (VVVV e PPPP sono gli ID del produttore e del prodotto del cavo, come li mostra lsusb: ID VVVV:PPPP)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+174"/>
        <source>Could not open %1: it is not a serial device.</source>
        <translation>Impossibile aprire %1: non è un dispositivo seriale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-34"/>
        <location line="+12"/>
        <source>Invalid port number: there is no port %1.</source>
        <translation>Numero di porta non valido: la porta %1 non esiste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permission denied. </source>
        <translation>Accesso negato. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+8"/>
        <source>Port already open: %1 is in use by another program.</source>
        <translation>Porta già aperta: %1 è usata da un altro programma.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+5"/>
        <location line="+100"/>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+228"/>
        <source>The port %1 failed: %2</source>
        <translation>Errore della porta %1: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-265"/>
        <source>Could not set %1 on %2: %3</source>
        <translation>Impossibile impostare %1 su %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>9600 baud</source>
        <translation>9600 baud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>parità pari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 data bits</source>
        <translation>8 bit di dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 stop bit</source>
        <translation>1 bit di stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>nessun controllo di flusso</translation>
    </message>
    <message>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-195"/>
        <source>system error %1</source>
        <translation>errore di sistema %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Low latency: the latency timer of %1 was %2 ms and is 1 ms from the next read on.</source>
        <translation>Bassa latenza: il timer di latenza di %1 era di %2 ms e sarà di 1 ms dalla prossima lettura.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low latency: the latency timer of %1 is %2 ms; setting it to 1 ms (Device Manager, the port&apos;s Port Settings, Advanced) makes reads faster.</source>
        <translation>Bassa latenza: il timer di latenza di %1 è di %2 ms; impostarlo a 1 ms (Gestione dispositivi, Impostazioni della porta, Avanzate) rende più veloci le letture.</translation>
    </message>
</context>
<context>
    <name>SetModeDialog</name>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+21"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-133"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+4"/>
        <source>Scan Mode</source>
        <translation>Modalità di scansione</translation>
    </message>
    <message>
        <location line="-4"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+2"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+7"/>
        <source>Linked Scan Bands</source>
        <translation>Banchi di scansione collegati</translation>
    </message>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <location filename="../src/settings/misc_settings.cpp" line="+21"/>
        <location line="+2"/>
        <source>External</source>
        <translation>Esterna</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Earphone</source>
        <translation>Auricolare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Resume</source>
        <translation>Ripresa scansione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery Save</source>
        <translation>Risparmio batteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Width</source>
        <translation>Ampiezza ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenuator</source>
        <translation>Attenuatore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM Antenna</source>
        <translation>Antenna AM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Antenna</source>
        <translation>Antenna FM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Beep</source>
        <translation>Bip tasti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S-Meter Beep</source>
        <translation>Bip S-meter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S-Meter Sens.</source>
        <translation>Sens. S-meter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Search</source>
        <translation>Ricerca intelligente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad Lock</source>
        <translation>Blocco tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Step</source>
        <translation>Passo rapido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>(value %1)</source>
        <translation>(valore %1)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="+15"/>
        <source>&amp;Set Mode Settings...</source>
        <translation>Impostazioni modalità S&amp;et...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Search Band Memories</source>
        <translation>Memorie delle bande di &amp;ricerca</translation>
    </message>
</context>
<context>
    <name>StockLists</name>
    <message>
        <location filename="../src/files/stock_lists.cpp" line="+27"/>
        <source>NOAA weather radio</source>
        <translation>Radio meteo NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FRS/GMRS</source>
        <translation>FRS/GMRS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marine VHF (simplex)</source>
        <translation>VHF nautico (simplex)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Stock List</source>
        <translation>Importa elenco predefinito</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;List:</source>
        <translation>&amp;Elenco:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into &amp;bank:</source>
        <translation>Nel &amp;banco:</translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Bank %1 has too few empty channels for the list: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Il Bank %1 ha troppo pochi canali vuoti per l&apos;elenco: verrebbe sostituito %n canale in uso. Sostituirlo?</numerusform>
            <numerusform>Il Bank %1 ha troppo pochi canali vuoti per l&apos;elenco: verrebbero sostituiti %n canali in uso. Sostituirli?</numerusform>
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
        <translation>esclusa: a %1 km</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out: no position given</source>
        <translation>esclusa: nessuna posizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left out by the filter</source>
        <translation>esclusa dal filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out</source>
        <translation>escluso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: mode %1 not known</source>
        <translation>saltata: modo %1 sconosciuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1 cannot be received</source>
        <translation>saltato: modo %1 non ricevibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>skipped: in a blocked range</source>
        <translation>saltato: in un intervallo bloccato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: above 1299.99975 MHz</source>
        <translation>saltato: oltre 1299.99975 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: no frequency</source>
        <translation>saltato: nessuna frequenza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: already in %1</source>
        <translation>saltato: già in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: no channel left</source>
        <translation>saltato: nessun canale libero</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (analog of %2)</source>
        <translation>%1 (analogico di %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (band&apos;s mode)</source>
        <translation>%1 (modo della banda)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> (replaces a channel in use)</source>
        <translation> (sostituisce un canale occupato)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Pref.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+213"/>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Open a CSV, TSV or semicolon file, or paste a table copied from a web page or a spreadsheet.</source>
        <translation>Apri un file CSV, TSV o separato da punto e virgola, oppure incolla una tabella copiata da una pagina web o da un foglio di calcolo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Apri file...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Table</source>
        <translation>&amp;Incolla tabella</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Frequency column:</source>
        <translation>Colonna &amp;frequenza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tag column:</source>
        <translation>Colonna &amp;nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode column:</source>
        <translation>Colonna &amp;modo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ref column:</source>
        <translation>Colonna p&amp;referenza:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First empty channel</source>
        <translation>Primo canale libero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip the line</source>
        <translation>Salta la riga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace that channel</source>
        <translation>Sostituisci quel canale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First &amp;channel:</source>
        <translation>Primo &amp;canale:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frequency already &amp;held:</source>
        <translation>Frequenza &amp;già presente:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only &amp;within</source>
        <translation>&amp;Solo entro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distance in km</source>
        <translation>Distanza in km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;km of</source>
        <translation>&amp;km da</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>latitude, longitude</source>
        <translation>latitudine, longitudine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point in decimal degrees, latitude then longitude</source>
        <translation>Punto in gradi decimali, latitudine poi longitudine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the chosen &amp;line</source>
        <translation>&amp;Dalla riga scelta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the point as latitude, longitude in decimal degrees, for example 39.96, -105.51.</source>
        <translation>Scrivere il punto come latitudine, longitudine in gradi decimali, per esempio 39.96, -105.51.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Take lines &amp;by:</source>
        <translation>Prendi le righe in &amp;base a:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No column was found for the frequency: choose it above. The table&apos;s first lines as they are:</source>
        <translation>Nessuna colonna trovata per la frequenza: sceglietela sopra. Le prime righe della tabella così come sono:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Import</source>
        <translation>Im&amp;porta</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+180"/>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Channel Tables (*.csv *.tsv *.txt)</source>
        <translation>Tabelle di canali (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clipboard holds no text.</source>
        <translation>Gli appunti non contengono testo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pasted table</source>
        <translation>la tabella incollata</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>tabs</source>
        <translation>tabulazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semicolons</source>
        <translation>punti e virgola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>virgole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 lines, separated by %3%4.</source>
        <translation>%1: %2 righe, separate da %3%4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, decimal commas</source>
        <translation>, virgola decimale</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Values of %1 to take</source>
        <translation>Valori di %1 da prendere</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Import &amp;Channels...</source>
        <translation>Importa &amp;canali...</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="+73"/>
        <source>read from %1 at %2</source>
        <translation>letta da %1 alle %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the transfer (Esc)</source>
        <translation>Interrompi il trasferimento (Esc)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: </source>
        <translation>Non riuscito: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Started %1</source>
        <translation>Inizio %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ended %1 (%2 s): %3 bytes sent, %4 received</source>
        <translation>Fine %1 (%2 s): %3 byte inviati, %4 ricevuti</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;Read from VR-120</source>
        <translation>&amp;Leggi dal VR-120</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Write To VR-120</source>
        <translation>&amp;Scrivi sul VR-120</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Verify VR-120...</source>
        <translation>&amp;Verifica VR-120...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fast Read</source>
        <translation>Lettura &amp;rapida</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Verify the write now? Put the VR-120 in clone send mode as for a read, then click Yes.</source>
        <translation>Verificare ora la scrittura? Metti il VR-120 in modalità di invio clonazione come per una lettura, poi fai clic su Sì.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verified.</source>
        <translation>Verificato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120: identical.</source>
        <translation>Verifica VR-120: contenuto identico.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verified: the VR-120 holds exactly the image that was sent.</source>
        <translation>Verificato: il VR-120 contiene esattamente l&apos;immagine di memoria inviata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The VR-120 does not hold the image that was sent:<byte value="xd"/>
</source>
        <translation>Il VR-120 non contiene l&apos;immagine di memoria inviata:<byte value="xd"/>
</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... e ancora %n<byte value="xd"/>
</numerusform>
            <numerusform>... e altre %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write the image again?</source>
        <translation><byte value="xd"/>
Scrivere di nuovo l&apos;immagine di memoria?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120: differences found.</source>
        <translation>Verifica VR-120: trovate differenze.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A transfer with the VR-120 is running in another tab. There is one cable: wait until that transfer has ended.</source>
        <translation>Un trasferimento con il VR-120 è in corso in un&apos;altra scheda. Il cavo è uno solo: attendere la fine di quel trasferimento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer</source>
        <translation>Trasferimento</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_port.cpp" line="+24"/>
        <source>The cable chosen as %1 is now on %2.</source>
        <translation>Il cavo scelto come %1 è ora su %2.</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-325"/>
        <source>Transfer progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stops the transfer (Esc)</source>
        <translation>Interrompe il trasferimento (Esc)</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+13"/>
        <source>Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.</source>
        <translation>Tieni premuti [Func] + [Band] sul VR-120 e accendilo. Il display deve mostrare RX TX.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press [Scan] on the VR-120. It should say R.</source>
        <translation>Premi [Scan] sul VR-120. Il display deve mostrare R.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-63"/>
        <source>Listening...</source>
        <translation>In attesa dei dati...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+20"/>
        <source>Read from VR-120 complete.</source>
        <translation>Lettura dal VR-120 completata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading from VR-120: %1% complete...</source>
        <translation>Lettura dal VR-120: %1% completato...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing To VR-120: %1% complete...</source>
        <translation>Scrittura sul VR-120: %1% completato...</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Read from VR-120 cancelled.</source>
        <translation>Lettura dal VR-120 annullata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read from VR-120 failed.</source>
        <translation>Lettura dal VR-120 non riuscita.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-8"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+3"/>
        <source>Write To VR-120 complete.</source>
        <translation>Scrittura sul VR-120 completata.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Write To VR-120 cancelled.</source>
        <translation>Scrittura sul VR-120 annullata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write To VR-120 failed.</source>
        <translation>Scrittura sul VR-120 non riuscita.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify VR-120 complete.</source>
        <translation>Verifica del VR-120 completata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 cancelled.</source>
        <translation>Verifica del VR-120 annullata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 failed.</source>
        <translation>Verifica del VR-120 non riuscita.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read From VR-120</source>
        <translation>Leggi dal VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write To VR-120</source>
        <translation>Scrivi sul VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120</source>
        <translation>Verifica VR-120</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK to close this box.</source>
        <translation>Fai clic su OK per chiudere questa finestra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press [Mode] on the VR-120 to start the read.</source>
        <translation>Premi [Mode] sul VR-120 per avviare la lettura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press [Mode] on the VR-120 to start the read (Ctrl+C stops waiting).</source>
        <translation>Premi [Mode] sul VR-120 per avviare la lettura (Ctrl+C interrompe l&apos;attesa).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK on this box to begin.</source>
        <translation>Fai clic su OK in questa finestra per iniziare.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Complete.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled: the window was closed.</source>
        <translation>Annullato: la finestra è stata chiusa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The read was cancelled and the image was left as it was.</source>
        <translation>La lettura è stata annullata e l&apos;immagine di memoria è rimasta invariata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was cancelled</source>
        <translation>La scrittura è stata annullata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was stopped before any block was sent.</source>
        <translation>La scrittura è stata interrotta prima dell&apos;invio di qualsiasi blocco.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed: </source>
        <translation>Non riuscito: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable was unplugged or the port went away during the write</source>
        <translation>Il cavo è stato scollegato o la porta è scomparsa durante la scrittura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cable was unplugged or the port went away during the read</source>
        <translation>Il cavo è stato scollegato o la porta è scomparsa durante la lettura</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.h" line="+27"/>
        <source>Press Enter to begin (Ctrl+C to cancel).</source>
        <translation>Premi Invio per iniziare (Ctrl+C per annullare).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The read was stopped and the image was left as it was.</source>
        <translation>La lettura è stata interrotta e l&apos;immagine di memoria è rimasta invariata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The VR-120 holds a partial image. Run the write again.</source>
        <translation>Il VR-120 contiene un&apos;immagine di memoria incompleta. Esegui di nuovo la scrittura.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="-389"/>
        <source>Edit Tag</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Freq</source>
        <translation>Modifica frequenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Mode</source>
        <translation>Modifica modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Pref</source>
        <translation>Modifica preferenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Cells</source>
        <translation>Modifica celle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Tag</source>
        <translation>Taglia nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Freq</source>
        <translation>Taglia frequenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Mode</source>
        <translation>Taglia modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Pref</source>
        <translation>Taglia preferenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort Channels</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Series</source>
        <translation>Riempi serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Tags</source>
        <translation>Cancella nomi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix Channels</source>
        <translation>Correggi canali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode Settings</source>
        <translation>Impostazioni modalità Set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Band Memories</source>
        <translation>Memorie delle bande di ricerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered Changes</source>
        <translation>Modifiche recuperate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode %1</source>
        <translation>Imposta modo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Pref %1</source>
        <translation>Imposta preferenza %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Copy Channels</source>
        <translation>Copia canali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry Differences</source>
        <translation>Riporta differenze</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../src/shell/view_menu.cpp" line="+112"/>
        <source>&amp;Colours</source>
        <translation>&amp;Colori</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Light</source>
        <translation>C&amp;hiaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System</source>
        <translation>S&amp;istema</translation>
    </message>
</context>
<context>
    <name>WritePreview</name>
    <message numerus="yes">
        <location filename="../src/check/write_preview_commands.cpp" line="+31"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... e ancora %n<byte value="xd"/>
</numerusform>
            <numerusform>... e altre %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write preview: no earlier read of the VR-120 on this port to compare with.</source>
        <translation>Anteprima di scrittura: nessuna lettura precedente del VR-120 su questa porta con cui confrontare.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write Preview</source>
        <translation>Anteprima di scrittura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Check: </source>
        <translation><byte value="xd"/>
Controllo: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write this image to the VR-120?</source>
        <translation><byte value="xd"/>
Scrivere questa immagine di memoria sul VR-120?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/check/write_preview.cpp" line="+18"/>
        <source>banks %1</source>
        <translation>
            <numerusform>nel banco %1</numerusform>
            <numerusform>nei banchi %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No earlier read of the VR-120: what it holds now is not known.</source>
        <translation>Nessuna lettura precedente del VR-120: non si sa cosa contenga ora.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing changes: the VR-120 already holds this image.</source>
        <translation>Non cambia nulla: il VR-120 contiene già questa immagine di memoria.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n channels change in %1</source>
        <translation>
            <numerusform>%n canale cambia %1</numerusform>
            <numerusform>%n canali cambiano %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 changed</source>
        <translation>%1 modificato</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n search-band limits change</source>
        <translation>
            <numerusform>%n limite di banda di ricerca cambia</numerusform>
            <numerusform>%n limiti di banda di ricerca cambiano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other bytes change</source>
        <translation>
            <numerusform>%n altro byte cambia</numerusform>
            <numerusform>%n altri byte cambiano</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>de120::BackupsModel</name>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="-112"/>
        <source>not an image</source>
        <translation>non è un&apos;immagine di memoria</translation>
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
        <translation>%1 è più di quanto un canale possa contenere: la cella tiene %2 MHz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A frequency has at most %1 characters: the cell keeps %2 MHz.</source>
        <translation>Una frequenza ha al massimo %1 caratteri: la cella tiene %2 MHz.</translation>
    </message>
</context>
<context>
    <name>de120::CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="-127"/>
        <source>Findings</source>
        <translation>Problemi rilevati</translation>
    </message>
</context>
<context>
    <name>de120::FindBar</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="-218"/>
        <location line="+27"/>
        <location line="+24"/>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>A tag or frequency; Enter goes to the next match, Escape back to the grid</source>
        <translation>Un nome o una frequenza; Invio va alla corrispondenza successiva, Esc torna alla tabella</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Find, %1</source>
        <translation>Trova, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find, %1, %2</source>
        <translation>Trova, %1, %2</translation>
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
        <translation>Preferenza %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>vuoto</translation>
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
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>de120::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+68"/>
        <source>The DE120 data has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>I dati DE120 sono stati modificati.<byte value="xd"/>
Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <location line="+204"/>
        <location line="+1"/>
        <location line="+54"/>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is in a transfer with the VR-120. Close its tab once the transfer has ended.</source>
        <translation>%1 è in un trasferimento con il VR-120. Chiudere la sua scheda al termine del trasferimento.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no image</source>
        <translation>nessuna immagine di memoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>untitled</source>
        <translation>senza titolo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, modified</source>
        <translation>%1, modificata</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open images</source>
        <translation>Immagini di memoria aperte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scroll Left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Right</source>
        <translation>Scorri a destra</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Salva con n&amp;ome...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose Tab</source>
        <translation>Chiudi sc&amp;heda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent &amp;Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit Channels</source>
        <translation>&amp;Modifica canali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port...</source>
        <translation>&amp;Porta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Status Window</source>
        <translation>Mostra finestra di &amp;stato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen &amp;Images at Start</source>
        <translation>Riapri le &amp;immagini di memoria all&apos;avvio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DE120 Settings</source>
        <translation>Impostazioni &amp;DE120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transfer</source>
        <translation>&amp;Trasferimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Next Tab</source>
        <translation>Scheda s&amp;uccessiva</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Tab</source>
        <translation>Scheda &amp;precedente</translation>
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
        <translation>Le modifiche a queste immagini di memoria non sono salvate:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to save them?</source>
        <translation>Salvarle?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).</source>
        <translation>Apri un&apos;immagine di memoria (File, Apri) o leggi il tuo VR-120 (Trasferimento, Leggi dal VR-120).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>It was removed from the Recent Files list</source>
        <translation>È stato rimosso dall&apos;elenco dei file recenti</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is a channel list. Open an image or read your VR-120 first, then import the list into it.</source>
        <translation>%1 è un elenco di canali. Apri prima un&apos;immagine di memoria o leggi il tuo VR-120, poi importa l&apos;elenco al suo interno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import the channels of %1 into the image?</source>
        <translation>Importare i canali di %1 nell&apos;immagine di memoria?</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save File As..</source>
        <translation>Salva file con nome..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VR-120 Files (*.120)</source>
        <translation>File VR-120 (*.120)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backups folder is kept by the program. Save the image in another folder.</source>
        <translation>La cartella dei backup è gestita dal programma. Salva l&apos;immagine di memoria in un&apos;altra cartella.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 esiste già.<byte value="xd"/>
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Saved to %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Not opened again: %1</source>
        <translation>Non riaperto: %1</translation>
    </message>
</context>
<context>
    <name>de120::PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="-214"/>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
</context>
<context>
    <name>de120::PrintRangeDialog</name>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="-74"/>
        <source>First memory</source>
        <translation>Prima memoria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last memory</source>
        <translation>Ultima memoria</translation>
    </message>
</context>
<context>
    <name>de120::SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="-21"/>
        <source>%1, lower limit</source>
        <translation>%1, limite inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, lower limit mode</source>
        <translation>%1, modo del limite inferiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit</source>
        <translation>%1, limite superiore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit mode</source>
        <translation>%1, modo del limite superiore</translation>
    </message>
</context>
<context>
    <name>de120::TableImportDialog</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="-385"/>
        <source>Channels to import</source>
        <translation>Canali da importare</translation>
    </message>
</context>
</TS>
