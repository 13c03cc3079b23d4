<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/shell/about_dialog.cpp" line="+12"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VR-120 Norvane</source>
        <translation>VR-120 Norvane</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version </source>
        <translation>Versão </translation>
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
        <translation>Cópias de se&amp;gurança...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>copy of </source>
        <translation>cópia de </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Backup not written: </source>
        <translation>Cópia de segurança não gravada: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No backup of %1 could be made:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Do you want to replace it without a backup?</source>
        <translation>Não foi possível fazer uma cópia de segurança de %1:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Deseja substituí-lo sem cópia de segurança?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="+66"/>
        <source>Backups</source>
        <translation>Cópias de segurança</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channels in use</source>
        <translation>Canais em uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show &amp;Folder</source>
        <translation>Mostrar &amp;pasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>No file manager could show the folder. The backups are in %1; the path was copied to the clipboard.</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar a pasta. As cópias de segurança estão em %1; o caminho foi copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>BandMap</name>
    <message>
        <location filename="../src/bandmap/band_map_widget.cpp" line="+33"/>
        <location line="+133"/>
        <source>Band Map</source>
        <translation>Mapa de bandas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Band Map</source>
        <translation>Mapa de &amp;bandas</translation>
    </message>
    <message>
        <location filename="../src/bandmap/band_map_layout.cpp" line="+183"/>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <location filename="../src/check/band_plan.cpp" line="+19"/>
        <source>AM broadcast</source>
        <translation>radiodifusão AM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FM broadcast</source>
        <translation>radiodifusão FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aviation</source>
        <translation>aeronáutica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>radioamador 2 m</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>marine</source>
        <translation>marítima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA</source>
        <translation>NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>amateur 70 cm</source>
        <translation>radioamador 70 cm</translation>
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
        <translation>abaixo de 30 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>broadcast AM</source>
        <translation>radiodifusão AM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF low</source>
        <translation>móvel terrestre VHF baixa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM broadcast</source>
        <translation>radiodifusão FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aeronautical</source>
        <translation>aeronáutica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amateur 2 m</source>
        <translation>de radioamador 2 m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile VHF high</source>
        <translation>móvel terrestre VHF alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>marine VHF</source>
        <translation>marítima VHF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOAA weather</source>
        <translation>meteorológica NOAA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile UHF</source>
        <translation>móvel terrestre UHF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>amateur 70 cm</source>
        <translation>de radioamador 70 cm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PMR446</source>
        <translation>PMR446</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>land-mobile 800 MHz</source>
        <translation>móvel terrestre 800 MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>land-mobile 900 MHz</source>
        <translation>móvel terrestre 900 MHz</translation>
    </message>
</context>
<context>
    <name>BulkEditing</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="+39"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sort Channels</source>
        <translation>Ordenar canais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency</source>
        <translation>Frequência</translation>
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
        <translation>Linhas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort &amp;by:</source>
        <translation>Ordenar &amp;por:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+42"/>
        <source>Fill Series</source>
        <translation>Preencher série</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start (MHz):</source>
        <translation>&amp;Início (MHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tep (kHz):</source>
        <translation>&amp;Passo (kHz):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Count:</source>
        <translation>&amp;Quantidade:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tag &amp;prefix:</source>
        <translation>P&amp;refixo do nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tag or frequency</source>
        <translation>nome ou frequência</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>0 of 0</source>
        <translation>0 de 0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 - %3</source>
        <translation>%1 de %2 - %3</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>&amp;Sort Channels...</source>
        <translation>&amp;Ordenar canais...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find...</source>
        <translation>Locali&amp;zar...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Set &amp;Mode</source>
        <translation>Definir &amp;modo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set P&amp;ref</source>
        <translation>Definir &amp;preferencial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;On</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O&amp;ff</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>C&amp;lear Tags</source>
        <translation>Limpar &amp;nomes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill S&amp;eries...</source>
        <translation>Preencher &amp;série...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Select the rows first (click the row numbers).</source>
        <translation>Selecione primeiro as linhas (clique nos números das linhas).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sorted %1.</source>
        <translation>Linhas ordenadas: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>There are too few empty channels from %1 on for the series: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>Há poucos canais vazios a partir de %1 para a série: %n canal em uso seria substituído. Substituí-lo?</numerusform>
            <numerusform>Há poucos canais vazios a partir de %1 para a série: %n canais em uso seriam substituídos. Substituí-los?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CableTest</name>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="+19"/>
        <source>Test Cable</source>
        <translation>Testar cabo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Test &amp;Cable...</source>
        <translation>&amp;Testar cabo...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Cable on %1</source>
        <translation>Teste do cabo em %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed: </source>
        <translation>Falha: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable works.</source>
        <translation>O cabo funciona.</translation>
    </message>
</context>
<context>
    <name>ChannelCheck</name>
    <message>
        <location filename="../src/check/channel_check.cpp" line="+35"/>
        <source>no mode</source>
        <translation>nenhum modo</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>no tag, while %1 of the bank&apos;s %n other channels have one</source>
        <translation>
            <numerusform>sem nome, enquanto %1 de %n outro canal do banco tem um</numerusform>
            <numerusform>sem nome, enquanto %1 dos %n outros canais do banco têm um</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search band %1: %2</source>
        <translation>Banda de busca %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+36"/>
        <source>%n findings.</source>
        <translation>
            <numerusform>%n ocorrência.</numerusform>
            <numerusform>%n ocorrências.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>WFM is not used %1 (use AM or NFM)</source>
        <translation>WFM não é usado %1 (use AM ou NFM)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 expected in the %2 band, stored as %3</source>
        <translation>%1 esperado na banda %2, gravado como %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>lower limit %1 lies above the upper limit %2</source>
        <translation>o limite inferior %1 está acima do limite superior %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 also in %2</source>
        <translation>%1 também em %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>tag &quot;%1&quot; has characters the VR-120 does not show</source>
        <translation>o nome &quot;%1&quot; tem caracteres que o VR-120 não mostra</translation>
    </message>
</context>
<context>
    <name>ChannelCopy</name>
    <message>
        <location filename="../src/grid/channel_copy.cpp" line="+109"/>
        <source>Nothing copied from %1</source>
        <translation>Nada copiado de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing to copy from %1</source>
        <translation>Nada a copiar de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Copied %n channels from %1</source>
        <translation>
            <numerusform>%n canal copiado de %1</numerusform>
            <numerusform>%n canais copiados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will copy %n channels from %1</source>
        <translation>
            <numerusform>%n canal será copiado de %1</numerusform>
            <numerusform>%n canais serão copiados de %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> em %1 a %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n canal em uso foi substituído</numerusform>
            <numerusform>; %n canais em uso foram substituídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n canal em uso será substituído</numerusform>
            <numerusform>; %n canais em uso serão substituídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels skipped: frequency already in a channel</source>
        <translation>
            <numerusform>%n canal ignorado: frequência já presente em um canal</numerusform>
            <numerusform>%n canais ignorados: frequência já presente em um canal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n channels skipped: no channel left after %1</source>
        <translation>
            <numerusform>%n canal ignorado: nenhum canal livre depois de %1</numerusform>
            <numerusform>%n canais ignorados: nenhum canal livre depois de %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chosen rows hold no channel.</source>
        <translation>As linhas escolhidas não contêm nenhum canal.</translation>
    </message>
</context>
<context>
    <name>ChannelCopyDialog</name>
    <message>
        <location filename="../src/editor/channel_copy_dialog.cpp" line="+46"/>
        <source>Copy Channels To</source>
        <translation>Copiar canais para</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 to %2 of %3: %n channels in use</source>
        <translation>
            <numerusform>%1 a %2 de %3: %n canal em uso</numerusform>
            <numerusform>%1 a %2 de %3: %n canais em uso</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The first empty channel</source>
        <translation>O primeiro canal vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A frequency the image holds already</source>
        <translation>Uma frequência que a imagem já contém</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Skip it</source>
        <translation>&amp;Ignorá-la</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Keep it as well</source>
        <translation>&amp;Mantê-la também</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace that channel</source>
        <translation>&amp;Substituir esse canal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Into:</source>
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;First channel:</source>
        <translation>P&amp;rimeiro canal:</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Copy Ch&amp;annels To...</source>
        <translation>Copiar canais p&amp;ara...</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>the current image</source>
        <translation>a imagem atual</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="+27"/>
        <source>Set mode to %1</source>
        <translation>Definir o modo como %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the tag</source>
        <translation>Limpar o nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set tag to %1</source>
        <translation>Definir o nome como %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Swap the limits</source>
        <translation>Trocar os limites</translation>
    </message>
    <message>
        <location filename="../src/check/channel_check.cpp" line="-102"/>
        <source>No findings.</source>
        <translation>Nenhuma ocorrência.</translation>
    </message>
    <message>
        <location filename="../src/check/check_window.cpp" line="+18"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search band</source>
        <translation>Banda de busca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tag</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No tag</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check Channels</source>
        <translation>Verificar canais</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Finding</source>
        <translation>Ocorrência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Correção</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Double-click a finding to go to its channel</source>
        <translation>Clique duas vezes em uma ocorrência para ir ao canal correspondente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fix</source>
        <translation>&amp;Corrigir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Apply the fixes ticked, as one step Undo takes back</source>
        <translation>Aplicar as correções marcadas em uma única etapa, que Desfazer pode reverter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check &amp;Again</source>
        <translation>Verificar &amp;novamente</translation>
    </message>
    <message numerus="yes">
        <location line="+92"/>
        <source>Fixed %n of the findings.</source>
        <translation>
            <numerusform>%n ocorrência corrigida.</numerusform>
            <numerusform>%n ocorrências corrigidas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>C&amp;heck Channels...</source>
        <translation>&amp;Verificar canais...</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <location filename="../src/cli/main.cpp" line="+23"/>
        <source>open each IMAGE and save it as the OUT after it in normal form (&quot;.120&quot; added when OUT has no &quot;.&quot;); a failed pair writes nothing and the others go on</source>
        <translation>abre cada IMAGE e a salva como o OUT seguinte em forma normal (&quot;.120&quot; acrescentado quando OUT não tem &quot;.&quot;); um par que falha não grava nada e os outros continuam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>print each frequency text as the editor normalises it</source>
        <translation>mostra cada texto de frequência como o editor o normaliza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the channels in use of IMAGE to the list CSV in the own layout (default) or the CHIRP layout (&quot;.csv&quot; added when CSV has no &quot;.&quot;)</source>
        <translation>grava os canais em uso de IMAGE na lista CSV no formato próprio (padrão) ou no formato CHIRP (&quot;.csv&quot; acrescentado quando CSV não tem &quot;.&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>merge the list CSV (own or CHIRP layout, told by its header) into IMAGE and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); any other table with a frequency column goes into the channels from ROW (default the first empty one), a frequency already held skipped (default), kept as well or replacing that channel</source>
        <translation>mescla a lista CSV (formato próprio ou CHIRP, identificado pelo cabeçalho) em IMAGE e salva o resultado como OUT (&quot;.120&quot; acrescentado quando OUT não tem &quot;.&quot;); qualquer outra tabela com uma coluna de frequência vai para os canais a partir de ROW (padrão: o primeiro vazio), e uma frequência já presente é ignorada (padrão), mantida também ou substitui aquele canal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>sort the channels of rows FIRST to LAST (default 1-640) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;)</source>
        <translation>ordena os canais das linhas FIRST a LAST (padrão 1-640) e salva o resultado como OUT (&quot;.120&quot; acrescentado quando OUT não tem &quot;.&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>write the printed channel list of IMAGE, the channels in use of rows START to END (default all 640; a row 1..640 or &quot;Bank 2 - 5&quot;), to PDF (&quot;.pdf&quot; added when PDF has no &quot;.&quot;); --empty-rows: every row of the range, empty channels included</source>
        <translation>gravar a lista impressa de canais de IMAGE, os canais em uso das linhas START a END (padrão todas as 640; uma linha 1..640 ou &quot;Bank 2 - 5&quot;), em PDF (&quot;.pdf&quot; acrescentado quando PDF não tem &quot;.&quot;); --empty-rows: todas as linhas da faixa, incluindo canais vazios</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>clone read: receive the VR-120&apos;s memory over PORT (&quot;1&quot;..&quot;12&quot; or a device name) and save it as OUT exactly as received (&quot;.120&quot; added when OUT has no &quot;.&quot;); a backup of it, and of the file OUT replaces, is kept unless --no-backup is given; --fast: at the wire&apos;s pace, back to the standard pace on the first anomaly</source>
        <translation>leitura por clonagem: recebe a memória do VR-120 pela PORT (&quot;1&quot;..&quot;12&quot; ou um nome de dispositivo) e a salva como OUT exatamente como recebida (&quot;.120&quot; acrescentado quando OUT não tem &quot;.&quot;); um backup dela, e do arquivo que OUT substitui, é mantido, a menos que se dê --no-backup; --fast: no ritmo da linha, voltando ao ritmo padrão na primeira anomalia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>clone write: send IMAGE in normal form to the VR-120 waiting in clone mode on PORT</source>
        <translation>gravação por clonagem: envia IMAGE em forma normal ao VR-120 que aguarda em modo de clonagem na PORT</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clone read from PORT and compare with what &apos;de120 write PORT IMAGE&apos; sends (0 equal, 1 different, 2 trouble)</source>
        <translation>lê por clonagem da PORT e compara com o que &apos;de120 write PORT IMAGE&apos; envia (0 igual, 1 diferente, 2 problema)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>list the automatic backups, newest first: date time, kind, channels in use, path</source>
        <translation>lista os backups automáticos, do mais recente: data hora, tipo, canais em uso, caminho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print what differs between the images A and B (0 equal, 1 different, 2 trouble)</source>
        <translation>mostra o que difere entre as imagens A e B (0 igual, 1 diferente, 2 problema)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>check the channels of IMAGE: one finding a line, worst first, then the count (0 nothing found, 1 findings, 2 trouble)</source>
        <translation>verifica os canais de IMAGE: uma ocorrência por linha, a mais grave primeiro, depois a contagem (0 nada encontrado, 1 ocorrências, 2 problema)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>draw the band map of IMAGE (the channels on a frequency axis, a lane per bank) as SVG or PNG</source>
        <translation>desenha o mapa de bandas de IMAGE (os canais em um eixo de frequências, uma faixa por banco) como SVG ou PNG</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>check that the clone cable on PORT echoes what is sent (0 works, 1 not, 2 trouble)</source>
        <translation>verifica se o cabo de clonagem na PORT devolve o eco do que é enviado (0 funciona, 1 não, 2 problema)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edits VR-120 clone memory images (.120 files) from the command line.</source>
        <translation>Edita imagens de memória de clonagem do VR-120 (arquivos .120) pela linha de comando.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>show the version</source>
        <translation>mostra a versão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A command refuses an IMAGE that plainly is not an image (a CSV list, a PDF, text)
unless --force is given.</source>
        <translation>Um comando recusa uma IMAGE que claramente não é uma imagem (uma lista CSV, um PDF, texto)
a menos que --force seja informado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit status: 0 on success, 1 on failure, 2 for bad arguments.</source>
        <translation>Código de saída: 0 em caso de sucesso, 1 em caso de falha, 2 para argumentos inválidos.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Try &apos;de120 --help&apos; for more information.</source>
        <translation>Experimente &apos;de120 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>de120: unknown command &apos;%1&apos;</source>
        <translation>de120: comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/cli/cmd_print.cpp" line="+46"/>
        <source>de120: START and END are channel rows 1 to 640 or &quot;Bank 0 - 0&quot; to &quot;Bank 9 - 63&quot;</source>
        <translation>de120: START e END são linhas de canal de 1 a 640 ou de &quot;Bank 0 - 0&quot; a &quot;Bank 9 - 63&quot;</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="-165"/>
        <source>copy the channels in use of rows FIRST to LAST of SRC (default 1-640), every byte as SRC holds it, into DST from row ROW on (default the first empty one) and save the result as OUT (&quot;.120&quot; added when OUT has no &quot;.&quot;); a frequency DST holds already is skipped (default), kept as well or replaces that channel</source>
        <translation>copiar os canais em uso das linhas FIRST a LAST de SRC (padrão 1-640), cada byte como SRC o guarda, para DST a partir da linha ROW (padrão a primeira vazia) e salvar o resultado como OUT (&quot;.120&quot; adicionado quando OUT não tem &quot;.&quot;); uma frequência que DST já tem é ignorada (padrão), mantida também ou substitui esse canal</translation>
    </message>
</context>
<context>
    <name>CloneProtocol</name>
    <message numerus="yes">
        <location filename="../src/transfer/clone_protocol.cpp" line="+45"/>
        <source>The VR-120 did not answer within %n seconds: its clone send never started. Check the cable and the port, then run the read again and press [Mode] on the VR-120.</source>
        <translation>
            <numerusform>O VR-120 não respondeu em %n segundo: o envio por clonagem nunca começou. Verifique o cabo e a porta, depois faça a leitura de novo e pressione [Mode] no VR-120.</numerusform>
            <numerusform>O VR-120 não respondeu em %n segundos: o envio por clonagem nunca começou. Verifique o cabo e a porta, depois faça a leitura de novo e pressione [Mode] no VR-120.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>The VR-120 answered %n times without sending block %1</source>
        <translation>
            <numerusform>O VR-120 respondeu %n vez sem enviar o bloco %1</numerusform>
            <numerusform>O VR-120 respondeu %n vezes sem enviar o bloco %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 did not answer for %n seconds (%1)</source>
        <translation>
            <numerusform>O VR-120 não respondeu por %n segundo (%1)</numerusform>
            <numerusform>O VR-120 não respondeu por %n segundos (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The VR-120 kept sending for %n seconds after an answer</source>
        <translation>
            <numerusform>O VR-120 continuou enviando por %n segundo depois de uma resposta</numerusform>
            <numerusform>O VR-120 continuou enviando por %n segundos depois de uma resposta</numerusform>
        </translation>
    </message>
    <message>
        <location line="+207"/>
        <source>What came on the port is not the VR-120&apos;s opening message (%1)</source>
        <translation>O que chegou na porta não é a mensagem de abertura do VR-120 (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the port is the one the clone cable is plugged into</source>
        <translation>Verifique se a porta é aquela em que o cabo de clonagem está ligado</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>after the last block</source>
        <translation>depois do último bloco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>at block %1 of %2</source>
        <translation>no bloco %1 de %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The VR-120 sent block %1 where block %2 was due</source>
        <translation>O VR-120 enviou o bloco %1 quando era esperado o bloco %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Block %1 from the VR-120 has a bad checksum (%2 received, %3 computed)</source>
        <translation>O bloco %1 do VR-120 tem uma soma de verificação errada (%2 recebida, %3 calculada)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run the read again</source>
        <translation>Faça a leitura de novo</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+53"/>
        <location line="+56"/>
        <source>Compare With</source>
        <translation>Comparar com</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Co&amp;mpare With...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Compare With </source>
        <translation>Comparar com </translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+70"/>
        <source>This image</source>
        <translation>Esta imagem</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Identical</source>
        <translation>Idênticos</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../src/compare/image_compare.cpp" line="+240"/>
        <source>Other bytes</source>
        <translation>Outros bytes</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-213"/>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Set mode: %1</source>
        <translation>Modo Set: %1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Search band %1 lower</source>
        <translation>Banda de busca %1 inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search band %1 upper</source>
        <translation>Banda de busca %1 superior</translation>
    </message>
    <message numerus="yes">
        <location line="+66"/>
        <source>%n differ (%1)</source>
        <translation>
            <numerusform>%n diferente (%1)</numerusform>
            <numerusform>%n diferentes (%1)</numerusform>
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
        <translation>As imagens são idênticas.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n settings</source>
        <translation>
            <numerusform>%n configuração</numerusform>
            <numerusform>%n configurações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n other bytes</source>
        <translation>
            <numerusform>%n outro byte</numerusform>
            <numerusform>%n outros bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 differ</source>
        <translation>
            <numerusform>%1 é diferente</numerusform>
            <numerusform>%1 são diferentes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/compare/compare_commands.cpp" line="+10"/>
        <source>&amp;Into:</source>
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;Row</source>
        <translation>Levar a &amp;linha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carry &amp;All</source>
        <translation>Levar &amp;tudo</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>An image file...</source>
        <translation>Um arquivo de imagem...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compare this image &amp;with:</source>
        <translation>Comparar esta imagem &amp;com:</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <location filename="../src/files/csv_commands.cpp" line="+78"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the CSV file.</source>
        <translation> é o arquivo de imagem em edição.<byte value="xd"/>
Escolha outro nome para o arquivo CSV.</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>CSV Files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>CHIRP CSV (*.csv)</source>
        <translation>CSV do CHIRP (*.csv)</translation>
    </message>
    <message numerus="yes">
        <location line="+35"/>
        <source>Exported %n channels to %1.</source>
        <translation>
            <numerusform>%n canal exportado para %1.</numerusform>
            <numerusform>%n canais exportados para %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Import From .CSV...</source>
        <translation>&amp;Importar de .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export To .CSV...</source>
        <translation>&amp;Exportar para .CSV...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import S&amp;tock List...</source>
        <translation>Importar &amp;lista pronta...</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message numerus="yes">
        <location filename="../src/files/csv_format.cpp" line="+771"/>
        <source>Imported %n channels from %1; %2</source>
        <translation>
            <numerusform>%n canal importado de %1; %2</numerusform>
            <numerusform>%n canais importados de %1; %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n lines skipped.</source>
        <translation>
            <numerusform>%n linha ignorada.</numerusform>
            <numerusform>%n linhas ignoradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopCommands</name>
    <message>
        <location filename="../src/shell/desktop_commands.cpp" line="+37"/>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The user guide is not installed with this copy of the program. It is the file docs/guide.md of the program&apos;s sources.</source>
        <translation>O guia do usuário não foi instalado com esta cópia do programa. Ele está no arquivo docs/guide.md do código-fonte do programa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DE120 Norvane User Guide</source>
        <translation>Guia do usuário do DE120 Norvane</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Guia do usuário</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <location filename="../src/base/error.cpp" line="+12"/>
        <source>File not found: </source>
        <translation>Arquivo não encontrado: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Permission denied: </source>
        <translation>Permissão negada: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Disk full: </source>
        <translation>Disco cheio: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Path/File access error: </source>
        <translation>Erro de acesso ao caminho/arquivo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: </source>
        <translation>Caminho não encontrado: </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Out of memory: </source>
        <translation>Memória insuficiente: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device I/O error: </source>
        <translation>Erro de E/S do dispositivo: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input past end of file: </source>
        <translation>Leitura além do fim do arquivo: </translation>
    </message>
    <message>
        <location filename="../src/qtcore/qt_text.cpp" line="+45"/>
        <location filename="../src/workspace/ui.h" line="+33"/>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
    <message>
        <location filename="../src/transfer/cable_test_command.cpp" line="-29"/>
        <location filename="../src/workspace/ui.h" line="+1"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <location filename="../src/workspace/file_chooser.h" line="+28"/>
        <source>VR-120 Files (*.120 *.tk1)</source>
        <translation>Arquivos VR-120 (*.120 *.tk1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>FillSeries</name>
    <message>
        <location filename="../src/grid/bulk_edit.cpp" line="+218"/>
        <source>The start frequency must be a number of MHz from 0 to 1299.99750.</source>
        <translation>A frequência inicial deve ser um valor em MHz de 0 a 1299.99750.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The step must not be 0.</source>
        <translation>O passo não pode ser 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The mode must be NFM, WFM or AM.</source>
        <translation>O modo deve ser NFM, WFM ou AM.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The count must be at least 1.</source>
        <translation>A quantidade deve ser pelo menos 1.</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>The series would run past %1: at most %n channels fit from this row.</source>
        <translation>
            <numerusform>A série passaria de %1: a partir desta linha cabe no máximo %n canal.</numerusform>
            <numerusform>A série passaria de %1: a partir desta linha cabem no máximo %n canais.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The series would leave the receiver&apos;s range (0 to 1299.99750 MHz) at channel %1.</source>
        <translation>A série sairia da faixa do receptor (0 a 1299.99750 MHz) no canal %1.</translation>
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
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+6"/>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Move the selected rows up</source>
        <translation>Mover as linhas selecionadas para cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move the selected rows down</source>
        <translation>Mover as linhas selecionadas para baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected rows</source>
        <translation>Excluir as linhas selecionadas</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>There is already data in the cells to be pasted to. Overwrite?</source>
        <translation>As células de destino já contêm dados. Sobrescrever?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The grid was changed elsewhere; the undo history was cleared.</source>
        <translation>A tabela foi alterada em outro lugar; o histórico de desfazer foi apagado.</translation>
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
        <translation>Freq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pref</source>
        <translation>Pref</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Masked</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPT SH</source>
        <translation>Desl. rep.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift</source>
        <translation>Desloc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TS/DCS</source>
        <translation>TS/DCS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tone</source>
        <translation>Tom</translation>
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
        <translation>Desvio</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <location filename="../src/editor/grid_view.cpp" line="+265"/>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message numerus="yes">
        <location filename="../src/tables/import_plan.cpp" line="+28"/>
        <source>%n lines skipped: %1</source>
        <translation>
            <numerusform>%n linha ignorada: %1</numerusform>
            <numerusform>%n linhas ignoradas: %1</numerusform>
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
        <translation>Nada importado de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing to import from %1</source>
        <translation>Nada a importar de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n channels from %1</source>
        <translation>
            <numerusform>%n canal importado de %1</numerusform>
            <numerusform>%n canais importados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Will import %n channels from %1</source>
        <translation>
            <numerusform>%n canal será importado de %1</numerusform>
            <numerusform>%n canais serão importados de %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source> into %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> into %1 to %2</source>
        <translation> em %1 a %2</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>; %n channels in use were replaced</source>
        <translation>
            <numerusform>; %n canal em uso foi substituído</numerusform>
            <numerusform>; %n canais em uso foram substituídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n channels in use will be replaced</source>
        <translation>
            <numerusform>; %n canal em uso será substituído</numerusform>
            <numerusform>; %n canais em uso serão substituídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines of mixed modes taken in their analog mode: %1</source>
        <translation>
            <numerusform>%n linha de modos mistos tomada em seu modo analógico: %1</numerusform>
            <numerusform>%n linhas de modos mistos tomadas em seu modo analógico: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines without a mode take their band&apos;s mode</source>
        <translation>
            <numerusform>%n linha sem modo recebe o modo de sua faixa</numerusform>
            <numerusform>%n linhas sem modo recebem o modo de sua faixa</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>modes the VR-120 cannot receive: %1</source>
        <translation>modos que o VR-120 não pode receber: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode not known: %1</source>
        <translation>modo desconhecido: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The table has no lines under its header.</source>
        <translation>A tabela não tem linhas abaixo do cabeçalho.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no frequency the VR-120 can tune</source>
        <translation>nenhuma frequência que o VR-120 consiga sintonizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no column of the table holds the frequency</source>
        <translation>nenhuma coluna da tabela contém a frequência</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>frequency already in a channel</source>
        <translation>frequência já presente em um canal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no channel left after %1</source>
        <translation>nenhum canal livre depois de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n lines left out by choice</source>
        <translation>
            <numerusform>%n linha omitida por escolha</numerusform>
            <numerusform>%n linhas omitidas por escolha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n lines left out: their %1 is none of %2</source>
        <translation>
            <numerusform>%n linha deixada de fora: seu %1 não é nenhum de %2</numerusform>
            <numerusform>%n linhas deixadas de fora: seu %1 não é nenhum de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n lines left out: farther than %1 km</source>
        <translation>
            <numerusform>%n linha deixada de fora: a mais de %1 km</numerusform>
            <numerusform>%n linhas deixadas de fora: a mais de %1 km</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distances from %1 to %2 km.</source>
        <translation>Distâncias de %1 a %2 km.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text read as %1.</source>
        <translation>Texto lido como %1.</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <location filename="../src/shell/language_settings.cpp" line="+39"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language changes when the program is started again.</source>
        <translation>O idioma será alterado na próxima vez que o programa for iniciado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>Idioma do &amp;sistema</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Takes effect at the next start</source>
        <translation>Entra em vigor na próxima inicialização</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show frequencies with the locale&apos;s &amp;decimal mark</source>
        <translation>Mostrar frequências com o separador &amp;decimal da região</translation>
    </message>
</context>
<context>
    <name>OpenChecks</name>
    <message>
        <location filename="../src/files/open_checks.cpp" line="+16"/>
        <source> Open it anyway?</source>
        <translation> Abrir mesmo assim?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a VR-120 image file (.120). Save the image into it? No chooses another name.</source>
        <translation>%1 não é um arquivo de imagem do VR-120 (.120). Salvar a imagem nele? Clique em Não para escolher outro nome.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>PasteReport</name>
    <message>
        <location filename="../src/grid/clipboard_text.cpp" line="+35"/>
        <source>has no frequency</source>
        <translation>não tem frequência</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>has a frequency of 1300 MHz or more</source>
        <translation>tem frequência de 1300 MHz ou mais</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>line %1 %2</source>
        <translation>a linha %1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Pasted %n rows</source>
        <translation>
            <numerusform>%n linha colada</numerusform>
            <numerusform>%n linhas coladas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing pasted</source>
        <translation>Nada foi colado</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>; %n lines skipped: %1</source>
        <translation>
            <numerusform>; %n linha ignorada: %1</numerusform>
            <numerusform>; %n linhas ignoradas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>; %n lines past row 640 left out</source>
        <translation>
            <numerusform>; %n linha depois da linha 640 omitida</numerusform>
            <numerusform>; %n linhas depois da linha 640 omitidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="+70"/>
        <source>%1 is a folder, not a serial port.</source>
        <translation>%1 é uma pasta, não uma porta serial.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is a file, not a serial port.</source>
        <translation>%1 é um arquivo, não uma porta serial.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Comm Port</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>There is no %1 on this computer now. OK keeps it for when the cable is plugged in.</source>
        <translation>Não há %1 neste computador agora. OK o mantém para quando o cabo for conectado.</translation>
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
        <translation>COM n é /dev/ttyS(n-1). Cabos USB aparecem como /dev/ttyUSBn ou /dev/ttyACMn.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+140"/>
        <source> Choose a port from the list or type the device of the cable.</source>
        <translation> Escolha uma porta da lista ou digite o nome do dispositivo do cabo.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/printing/print_commands.cpp" line="+28"/>
        <source>Export To PDF</source>
        <translation>Exportar para PDF</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source><byte value="xd"/>
Printing %n pages to </source>
        <translation>
            <numerusform><byte value="xd"/>
Imprimindo %n página em </numerusform>
            <numerusform><byte value="xd"/>
Imprimindo %n páginas em </numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> is the image file being edited.<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation> é o arquivo de imagem em edição.<byte value="xd"/>
Escolha outro nome para o arquivo PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation> já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The printer reported an error.</source>
        <translation>A impressora relatou um erro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printing to %1 failed: %2<byte value="xd"/>
%3 of the pages were sent to the printer.</source>
        <translation>Falha ao imprimir em %1: %2<byte value="xd"/>
%3 das páginas foram enviadas à impressora.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+17"/>
        <location line="+15"/>
        <location line="+23"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>No printer is installed, or none is set as the default printer.<byte value="xd"/>
The channel list can be saved with Export To PDF instead.</source>
        <translation>Não há impressora instalada, ou nenhuma está definida como impressora padrão.<byte value="xd"/>
Em vez disso, a lista de canais pode ser salva com Exportar para PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print to Default Printer...</source>
        <translation>Imprimir na impressora padrão...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 cannot be used.</source>
        <translation>A impressora %1 não pode ser usada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Printing is not available: its module could not be loaded.<byte value="xd"/>
%1</source>
        <translation>A impressão não está disponível: não foi possível carregar o seu módulo.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export To PDF...</source>
        <translation>Exportar para PDF...</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>Exported %n pages to %1.</source>
        <translation>
            <numerusform>%n página exportada para %1.</numerusform>
            <numerusform>%n páginas exportadas para %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Print Preview...</source>
        <translation>Visualizar impressão...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The preview could not be made: </source>
        <translation>Não foi possível gerar a visualização: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export To P&amp;DF...</source>
        <translation>Exportar para P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="+58"/>
        <source>Memory Range:</source>
        <translation>Faixa de memórias:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Only channels in &amp;use</source>
        <translation>Somente canais em &amp;uso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The memory range starts after it ends: row %1 comes after row %2.<byte value="xd"/>
Enter a first row no greater than the last.</source>
        <translation>A faixa de memórias começa depois do próprio fim: a linha %1 vem depois da linha %2.<byte value="xd"/>
Informe uma linha inicial que não venha depois da final.</translation>
    </message>
    <message>
        <location filename="../src/printing/print_render.cpp" line="+110"/>
        <source>The printer could not start the print job.</source>
        <translation>A impressora não conseguiu iniciar o trabalho de impressão.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The printer could not start page %1.</source>
        <translation>A impressora não conseguiu iniciar a página %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer could not finish the print job.</source>
        <translation>A impressora não conseguiu concluir o trabalho de impressão.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The memory range holds no channel in use to print.</source>
        <translation>A faixa de memórias não contém nenhum canal em uso para imprimir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory range holds no rows to print.</source>
        <translation>A faixa de memórias não contém linhas para imprimir.</translation>
    </message>
    <message>
        <location filename="../src/printing/page_layout.cpp" line="+219"/>
        <source>%1 - Page %2 of %3</source>
        <translation>%1 - Página %2 de %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <location filename="../src/shell/recovery.cpp" line="+71"/>
        <source>the image</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DE120 Norvane was ended before the changes to %1 were saved. They were kept.<byte value="xd"/>
Do you want to open them?</source>
        <translation>O DE120 Norvane foi encerrado antes que as alterações em %1 fossem salvas. Elas foram guardadas.<byte value="xd"/>
Deseja abri-las?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>DE120 Norvane</source>
        <translation>DE120 Norvane</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>recovered changes</source>
        <translation>alterações recuperadas</translation>
    </message>
</context>
<context>
    <name>SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="+22"/>
        <source>Search Band Memories</source>
        <translation>Memórias de bandas de busca</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>%1 não tem ajuste de baixa latência: seu driver repassa os bytes recebidos um pouco mais tarde, o que a transferência prevê.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>the program at the other end of the pseudo-terminal closed it</source>
        <translation>o programa na outra ponta do pseudoterminal o fechou</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is gone (the adapter was unplugged or the receiver switched off)</source>
        <translation>o dispositivo sumiu (o adaptador foi desconectado ou o receptor desligado)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line was hung up (the cable was pulled, or the adapter reset)</source>
        <translation>a linha foi desligada (o cabo foi puxado ou o adaptador reiniciou)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device stopped answering (the adapter may have been unplugged)</source>
        <translation>o dispositivo parou de responder (talvez o adaptador tenha sido desconectado)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>You are not allowed to use %1. Add your user to the group &quot;%2&quot; that owns the device (for example: sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Você não tem permissão para usar %1. Adicione seu usuário ao grupo &quot;%2&quot;, dono do dispositivo (por exemplo: sudo usermod -aG %2 $USER), e depois encerre a sessão e entre novamente.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are not allowed to use %1: the device allows only its owner%2. Let the group &quot;dialout&quot; use the cable with a udev rule: put the line
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
into /etc/udev/rules.d/60-vr120-cable.rules%5, then unplug the cable and plug it in again. Add your user to the group &quot;dialout&quot; (for example: sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Você não tem permissão para usar %1: o dispositivo só permite o acesso do seu dono%2. Libere o cabo para o grupo &quot;dialout&quot; com uma regra udev: coloque a linha
SUBSYSTEM==&quot;tty&quot;, ATTRS{idVendor}==&quot;%3&quot;, ATTRS{idProduct}==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;
em /etc/udev/rules.d/60-vr120-cable.rules%5, depois desconecte o cabo e conecte-o novamente. Adicione seu usuário ao grupo &quot;dialout&quot; (por exemplo: sudo usermod -aG dialout $USER) e depois encerre a sessão e entre novamente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (VVVV and PPPP are the cable&apos;s vendor and product id, as lsusb shows them: ID VVVV:PPPP)</source>
        <translation> (VVVV e PPPP são os IDs de fabricante e de produto do cabo, como o lsusb os mostra: ID VVVV:PPPP)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+174"/>
        <source>Could not open %1: it is not a serial device.</source>
        <translation>Não foi possível abrir %1: não é um dispositivo serial.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-34"/>
        <location line="+12"/>
        <source>Invalid port number: there is no port %1.</source>
        <translation>Número de porta inválido: não existe a porta %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Permission denied. </source>
        <translation>Permissão negada. </translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+8"/>
        <source>Port already open: %1 is in use by another program.</source>
        <translation>Porta já aberta: %1 está sendo usada por outro programa.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+5"/>
        <location line="+100"/>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="+228"/>
        <source>The port %1 failed: %2</source>
        <translation>A porta %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-265"/>
        <source>Could not set %1 on %2: %3</source>
        <translation>Não foi possível definir %1 em %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>9600 baud</source>
        <translation>9600 baud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>paridade par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 data bits</source>
        <translation>8 bits de dados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 stop bit</source>
        <translation>1 bit de parada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>sem controle de fluxo</translation>
    </message>
    <message>
        <location filename="../src/transfer/serial_line_win32.cpp" line="-195"/>
        <source>system error %1</source>
        <translation>erro do sistema %1</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Low latency: the latency timer of %1 was %2 ms and is 1 ms from the next read on.</source>
        <translation>Baixa latência: o temporizador de latência de %1 estava em %2 ms e passa a 1 ms a partir da próxima leitura.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Low latency: the latency timer of %1 is %2 ms; setting it to 1 ms (Device Manager, the port&apos;s Port Settings, Advanced) makes reads faster.</source>
        <translation>Baixa latência: o temporizador de latência de %1 está em %2 ms; defini-lo como 1 ms (Gerenciador de Dispositivos, Configurações da porta, Avançado) torna as leituras mais rápidas.</translation>
    </message>
</context>
<context>
    <name>SetModeDialog</name>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+21"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location filename="../src/compare/image_compare.cpp" line="-133"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+4"/>
        <source>Scan Mode</source>
        <translation>Modo de varredura</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+7"/>
        <source>Linked Scan Bands</source>
        <translation>Bancos vinculados na varredura</translation>
    </message>
    <message>
        <location filename="../src/settings/set_mode_dialog.cpp" line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/settings/misc_settings.cpp" line="+21"/>
        <location line="+2"/>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Earphone</source>
        <translation>Fone de ouvido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Contínua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit</source>
        <translation>Limites</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Resume</source>
        <translation>Retomada da varredura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Battery Save</source>
        <translation>Economia de bateria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Width</source>
        <translation>Largura da busca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attenuator</source>
        <translation>Atenuador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM Antenna</source>
        <translation>Antena AM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM Antenna</source>
        <translation>Antena FM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Beep</source>
        <translation>Bipe das teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S-Meter Beep</source>
        <translation>Bipe do S-meter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S-Meter Sens.</source>
        <translation>Sens. do S-meter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lamp</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smart Search</source>
        <translation>Busca inteligente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad Lock</source>
        <translation>Bloqueio do teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Step</source>
        <translation>Passo rápido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>(value %1)</source>
        <translation>(valor %1)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/settings/settings_commands.cpp" line="+15"/>
        <source>&amp;Set Mode Settings...</source>
        <translation>Configurações do modo &amp;Set...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Search Band Memories</source>
        <translation>Memórias de &amp;bandas de busca</translation>
    </message>
</context>
<context>
    <name>StockLists</name>
    <message>
        <location filename="../src/files/stock_lists.cpp" line="+27"/>
        <source>NOAA weather radio</source>
        <translation>Rádio meteorológico NOAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FRS/GMRS</source>
        <translation>FRS/GMRS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marine VHF (simplex)</source>
        <translation>VHF marítimo (simplex)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Import Stock List</source>
        <translation>Importar lista pronta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into &amp;bank:</source>
        <translation>No &amp;banco:</translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Bank %1 has too few empty channels for the list: %n channels in use would be replaced. Replace them?</source>
        <translation>
            <numerusform>O Bank %1 tem poucos canais vazios para a lista: %n canal em uso seria substituído. Substituí-lo?</numerusform>
            <numerusform>O Bank %1 tem poucos canais vazios para a lista: %n canais em uso seriam substituídos. Substituí-los?</numerusform>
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
        <translation>deixada de fora: a %1 km</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out: no position given</source>
        <translation>deixada de fora: sem posição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>left out by the filter</source>
        <translation>deixada de fora pelo filtro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left out</source>
        <translation>omitido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: mode %1 not known</source>
        <translation>ignorada: modo %1 desconhecido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: %1 cannot be received</source>
        <translation>ignorado: o modo %1 não pode ser recebido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>skipped: in a blocked range</source>
        <translation>ignorado: em uma faixa bloqueada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: above 1299.99975 MHz</source>
        <translation>ignorado: acima de 1299.99975 MHz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped: no frequency</source>
        <translation>ignorado: sem frequência</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: already in %1</source>
        <translation>ignorado: já está em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skipped: no channel left</source>
        <translation>ignorado: nenhum canal livre</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>%1 (analog of %2)</source>
        <translation>%1 (analógico de %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (band&apos;s mode)</source>
        <translation>%1 (modo da faixa)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> (replaces a channel in use)</source>
        <translation> (substitui um canal em uso)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Freq</source>
        <translation>Freq</translation>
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
        <translation>Pref</translation>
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
        <translation>Importar canais</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Open a CSV, TSV or semicolon file, or paste a table copied from a web page or a spreadsheet.</source>
        <translation>Abra um arquivo CSV, TSV ou separado por ponto e vírgula, ou cole uma tabela copiada de uma página da web ou de uma planilha.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Open File...</source>
        <translation>&amp;Abrir arquivo...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Table</source>
        <translation>&amp;Colar tabela</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Frequency column:</source>
        <translation>Coluna de &amp;frequência:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tag column:</source>
        <translation>Coluna de &amp;nome:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Mode column:</source>
        <translation>Coluna de &amp;modo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;ref column:</source>
        <translation>Coluna de p&amp;referencial:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First empty channel</source>
        <translation>Primeiro canal vazio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip the line</source>
        <translation>Ignorar a linha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace that channel</source>
        <translation>Substituir esse canal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First &amp;channel:</source>
        <translation>&amp;Primeiro canal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A frequency already &amp;held:</source>
        <translation>Uma frequência já &amp;gravada:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only &amp;within</source>
        <translation>&amp;Só num raio de</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Distance in km</source>
        <translation>Distância em km</translation>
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
        <translation>Ponto em graus decimais, latitude e depois longitude</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the chosen &amp;line</source>
        <translation>Da &amp;linha escolhida</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the point as latitude, longitude in decimal degrees, for example 39.96, -105.51.</source>
        <translation>Digite o ponto como latitude, longitude em graus decimais, por exemplo 39.96, -105.51.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Take lines &amp;by:</source>
        <translation>Pegar linhas p&amp;or:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No column was found for the frequency: choose it above. The table&apos;s first lines as they are:</source>
        <translation>Nenhuma coluna encontrada para a frequência: escolha-a acima. As primeiras linhas da tabela como estão:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+180"/>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <location line="-172"/>
        <source>Channel Tables (*.csv *.tsv *.txt)</source>
        <translation>Tabelas de canais (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The clipboard holds no text.</source>
        <translation>A área de transferência não contém texto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pasted table</source>
        <translation>a tabela colada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>tabs</source>
        <translation>tabulações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semicolons</source>
        <translation>pontos e vírgulas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>commas</source>
        <translation>vírgulas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 lines, separated by %3%4.</source>
        <translation>%1: %2 linhas, separadas por %3%4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, decimal commas</source>
        <translation>, com vírgula decimal</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Values of %1 to take</source>
        <translation>Valores de %1 a pegar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>Import &amp;Channels...</source>
        <translation>Imp&amp;ortar canais...</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="+73"/>
        <source>read from %1 at %2</source>
        <translation>lido de %1 às %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM %1</source>
        <translation>COM %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop the transfer (Esc)</source>
        <translation>Interromper a transferência (Esc)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: </source>
        <translation>Falha: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Started %1</source>
        <translation>Iniciado às %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ended %1 (%2 s): %3 bytes sent, %4 received</source>
        <translation>Concluído às %1 (%2 s): %3 bytes enviados, %4 recebidos</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>&amp;Read from VR-120</source>
        <translation>&amp;Ler do VR-120</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Write To VR-120</source>
        <translation>&amp;Gravar no VR-120</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Verify VR-120...</source>
        <translation>&amp;Verificar VR-120...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fast Read</source>
        <translation>Leitura &amp;rápida</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Verify the write now? Put the VR-120 in clone send mode as for a read, then click Yes.</source>
        <translation>Verificar a gravação agora? Coloque o VR-120 no modo de clonagem para envio, como em uma leitura, e clique em Sim.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Verified.</source>
        <translation>Verificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120: identical.</source>
        <translation>Verificar VR-120: idênticos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verified: the VR-120 holds exactly the image that was sent.</source>
        <translation>Verificado: o VR-120 contém exatamente a imagem enviada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The VR-120 does not hold the image that was sent:<byte value="xd"/>
</source>
        <translation>O VR-120 não contém a imagem enviada:<byte value="xd"/>
</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... e mais %n<byte value="xd"/>
</numerusform>
            <numerusform>... e mais %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write the image again?</source>
        <translation><byte value="xd"/>
Gravar a imagem novamente?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120: differences found.</source>
        <translation>Verificar VR-120: diferenças encontradas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A transfer with the VR-120 is running in another tab. There is one cable: wait until that transfer has ended.</source>
        <translation>Uma transferência com o VR-120 está em andamento em outra aba. Há um só cabo: aguarde o fim dessa transferência.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transfer</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_port.cpp" line="+24"/>
        <source>The cable chosen as %1 is now on %2.</source>
        <translation>O cabo escolhido como %1 agora está em %2.</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-325"/>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stops the transfer (Esc)</source>
        <translation>Interrompe a transferência (Esc)</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+13"/>
        <source>Hold down [Func] + [Band] on the VR-120 and power it on. It should say RX TX.</source>
        <translation>Mantenha pressionadas [Func] + [Band] no VR-120 e ligue-o. O visor deve mostrar RX TX.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press [Scan] on the VR-120. It should say R.</source>
        <translation>Pressione [Scan] no VR-120. O visor deve mostrar R.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-63"/>
        <source>Listening...</source>
        <translation>Aguardando dados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+20"/>
        <source>Read from VR-120 complete.</source>
        <translation>Leitura do VR-120 concluída.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading from VR-120: %1% complete...</source>
        <translation>Lendo do VR-120: %1% concluído...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing To VR-120: %1% complete...</source>
        <translation>Gravando no VR-120: %1% concluído...</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Read from VR-120 cancelled.</source>
        <translation>Leitura do VR-120 cancelada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read from VR-120 failed.</source>
        <translation>Falha na leitura do VR-120.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_commands.cpp" line="-8"/>
        <location filename="../src/transfer/transfer_texts.cpp" line="+3"/>
        <source>Write To VR-120 complete.</source>
        <translation>Gravação no VR-120 concluída.</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.cpp" line="+1"/>
        <source>Write To VR-120 cancelled.</source>
        <translation>Gravação no VR-120 cancelada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write To VR-120 failed.</source>
        <translation>Falha na gravação no VR-120.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verify VR-120 complete.</source>
        <translation>Verificação do VR-120 concluída.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 cancelled.</source>
        <translation>Verificação do VR-120 cancelada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify VR-120 failed.</source>
        <translation>Falha na verificação do VR-120.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Read From VR-120</source>
        <translation>Ler do VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write To VR-120</source>
        <translation>Gravar no VR-120</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify VR-120</source>
        <translation>Verificar VR-120</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK to close this box.</source>
        <translation>Clique em OK para fechar esta janela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press [Mode] on the VR-120 to start the read.</source>
        <translation>Pressione [Mode] no VR-120 para iniciar a leitura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Press [Mode] on the VR-120 to start the read (Ctrl+C stops waiting).</source>
        <translation>Pressione [Mode] no VR-120 para iniciar a leitura (Ctrl+C interrompe a espera).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Click OK on this box to begin.</source>
        <translation>Clique em OK nesta janela para começar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Complete.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancelled: the window was closed.</source>
        <translation>Cancelado: a janela foi fechada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The read was cancelled and the image was left as it was.</source>
        <translation>A leitura foi cancelada e a imagem ficou como estava.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was cancelled</source>
        <translation>A gravação foi cancelada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The write was stopped before any block was sent.</source>
        <translation>A gravação foi interrompida antes do envio de qualquer bloco.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed: </source>
        <translation>Falha: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cable was unplugged or the port went away during the write</source>
        <translation>O cabo foi desconectado ou a porta ficou indisponível durante a gravação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The cable was unplugged or the port went away during the read</source>
        <translation>O cabo foi desconectado ou a porta ficou indisponível durante a leitura</translation>
    </message>
    <message>
        <location filename="../src/transfer/transfer_texts.h" line="+27"/>
        <source>Press Enter to begin (Ctrl+C to cancel).</source>
        <translation>Pressione Enter para começar (Ctrl+C para cancelar).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The read was stopped and the image was left as it was.</source>
        <translation>A leitura foi interrompida e a imagem ficou como estava.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The VR-120 holds a partial image. Run the write again.</source>
        <translation>O VR-120 contém uma imagem parcial. Execute a gravação novamente.</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <location filename="../src/editor/grid_editing.cpp" line="-389"/>
        <source>Edit Tag</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Freq</source>
        <translation>Editar frequência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Mode</source>
        <translation>Editar modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Pref</source>
        <translation>Editar preferencial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Cells</source>
        <translation>Editar células</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Tag</source>
        <translation>Recortar nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Freq</source>
        <translation>Recortar frequência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Mode</source>
        <translation>Recortar modo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut Pref</source>
        <translation>Recortar preferencial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort Channels</source>
        <translation>Ordenar canais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill Series</source>
        <translation>Preencher série</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Tags</source>
        <translation>Limpar nomes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix Channels</source>
        <translation>Corrigir canais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode Settings</source>
        <translation>Configurações do modo Set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Band Memories</source>
        <translation>Memórias de bandas de busca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recovered Changes</source>
        <translation>Alterações recuperadas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Mode %1</source>
        <translation>Definir modo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Pref %1</source>
        <translation>Definir preferencial %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Copy Channels</source>
        <translation>Copiar canais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carry Differences</source>
        <translation>Levar diferenças</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <location filename="../src/shell/view_menu.cpp" line="+112"/>
        <source>&amp;Colours</source>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Light</source>
        <translation>C&amp;laro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
</context>
<context>
    <name>WritePreview</name>
    <message numerus="yes">
        <location filename="../src/check/write_preview_commands.cpp" line="+31"/>
        <source>... and %n more<byte value="xd"/>
</source>
        <translation>
            <numerusform>... e mais %n<byte value="xd"/>
</numerusform>
            <numerusform>... e mais %n<byte value="xd"/>
</numerusform>
        </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Write preview: no earlier read of the VR-120 on this port to compare with.</source>
        <translation>Prévia da gravação: não há leitura anterior do VR-120 por esta porta para comparar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write Preview</source>
        <translation>Prévia da gravação</translation>
    </message>
    <message>
        <location line="+10"/>
        <source><byte value="xd"/>
Check: </source>
        <translation><byte value="xd"/>
Verificação: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source><byte value="xd"/>
Write this image to the VR-120?</source>
        <translation><byte value="xd"/>
Gravar esta imagem no VR-120?</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/check/write_preview.cpp" line="+18"/>
        <source>banks %1</source>
        <translation>
            <numerusform>no banco %1</numerusform>
            <numerusform>nos bancos %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No earlier read of the VR-120: what it holds now is not known.</source>
        <translation>Não há leitura anterior do VR-120: não se sabe o que ele contém agora.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Nothing changes: the VR-120 already holds this image.</source>
        <translation>Nada muda: o VR-120 já contém esta imagem.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n channels change in %1</source>
        <translation>
            <numerusform>%n canal muda %1</numerusform>
            <numerusform>%n canais mudam %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 changed</source>
        <translation>%1 alterado</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n search-band limits change</source>
        <translation>
            <numerusform>%n limite de banda de busca muda</numerusform>
            <numerusform>%n limites de banda de busca mudam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n other bytes change</source>
        <translation>
            <numerusform>%n outro byte muda</numerusform>
            <numerusform>%n outros bytes mudam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>de120::BackupsModel</name>
    <message>
        <location filename="../src/files/backups_dialog.cpp" line="-112"/>
        <source>not an image</source>
        <translation>não é uma imagem</translation>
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
        <translation>%1 é mais do que um canal comporta: a célula mantém %2 MHz.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A frequency has at most %1 characters: the cell keeps %2 MHz.</source>
        <translation>Uma frequência tem no máximo %1 caracteres: a célula mantém %2 MHz.</translation>
    </message>
</context>
<context>
    <name>de120::CheckWindow</name>
    <message>
        <location filename="../src/check/check_window.cpp" line="-127"/>
        <source>Findings</source>
        <translation>Ocorrências</translation>
    </message>
</context>
<context>
    <name>de120::FindBar</name>
    <message>
        <location filename="../src/editor/bulk_editing.cpp" line="-218"/>
        <location line="+27"/>
        <location line="+24"/>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>A tag or frequency; Enter goes to the next match, Escape back to the grid</source>
        <translation>Um nome ou frequência; Enter vai para o próximo resultado, Esc volta à tabela</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Find, %1</source>
        <translation>Localizar, %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find, %1, %2</source>
        <translation>Localizar, %1, %2</translation>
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
        <translation>Preferencial %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>vazio</translation>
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
        <translation>em branco</translation>
    </message>
</context>
<context>
    <name>de120::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+68"/>
        <source>The DE120 data has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>Os dados do DE120 foram alterados.<byte value="xd"/>
Deseja salvar as alterações?</translation>
    </message>
    <message>
        <location line="+204"/>
        <location line="+1"/>
        <location line="+54"/>
        <source>Close Tab</source>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>%1 is in a transfer with the VR-120. Close its tab once the transfer has ended.</source>
        <translation>%1 está em uma transferência com o VR-120. Feche a aba dele quando a transferência terminar.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no image</source>
        <translation>nenhuma imagem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, modified</source>
        <translation>%1, modificada</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Open images</source>
        <translation>Imagens abertas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scroll Left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scroll Right</source>
        <translation>Rolar para a direita</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lose Tab</source>
        <translation>Fechar a&amp;ba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recent &amp;Files</source>
        <translation>Arquivos recen&amp;tes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit Channels</source>
        <translation>&amp;Editar canais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port...</source>
        <translation>&amp;Porta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Status Window</source>
        <translation>&amp;Mostrar janela de status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reopen &amp;Images at Start</source>
        <translation>&amp;Reabrir as imagens ao iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;DE120 Settings</source>
        <translation>Configurações do DE&amp;120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transfer</source>
        <translation>&amp;Transferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;Next Tab</source>
        <translation>Pró&amp;xima aba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Previous Tab</source>
        <translation>Aba a&amp;nterior</translation>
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
        <translation>As alterações destas imagens não foram salvas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want to save them?</source>
        <translation>Deseja salvá-las?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Open an image (File, Open) or read your VR-120 (Transfer, Read from VR-120).</source>
        <translation>Abra uma imagem (Arquivo, Abrir) ou leia seu VR-120 (Transferência, Ler do VR-120).</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>It was removed from the Recent Files list</source>
        <translation>Ele foi removido da lista de arquivos recentes</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 is a channel list. Open an image or read your VR-120 first, then import the list into it.</source>
        <translation>%1 é uma lista de canais. Abra uma imagem ou leia seu VR-120 primeiro e depois importe a lista para ela.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import the channels of %1 into the image?</source>
        <translation>Importar os canais de %1 para a imagem?</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Save File As..</source>
        <translation>Salvar arquivo como..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VR-120 Files (*.120)</source>
        <translation>Arquivos do VR-120 (*.120)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The backups folder is kept by the program. Save the image in another folder.</source>
        <translation>A pasta de cópias de segurança é mantida pelo programa. Salve a imagem em outra pasta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 já existe.<byte value="xd"/>
Deseja substituí-lo?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Saved to %1.</source>
        <translation>Salvo em %1.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Not opened again: %1</source>
        <translation>Não reaberto: %1</translation>
    </message>
</context>
<context>
    <name>de120::PortDialog</name>
    <message>
        <location filename="../src/shell/port_dialog.cpp" line="-214"/>
        <source>Serial port</source>
        <translation>Porta serial</translation>
    </message>
</context>
<context>
    <name>de120::PrintRangeDialog</name>
    <message>
        <location filename="../src/printing/print_range_dialog.cpp" line="-74"/>
        <source>First memory</source>
        <translation>Primeiro canal de memória</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last memory</source>
        <translation>Último canal de memória</translation>
    </message>
</context>
<context>
    <name>de120::SearchBandDialog</name>
    <message>
        <location filename="../src/settings/search_band_dialog.cpp" line="-21"/>
        <source>%1, lower limit</source>
        <translation>%1, limite inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, lower limit mode</source>
        <translation>%1, modo do limite inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit</source>
        <translation>%1, limite superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, upper limit mode</source>
        <translation>%1, modo do limite superior</translation>
    </message>
</context>
<context>
    <name>de120::TableImportDialog</name>
    <message>
        <location filename="../src/tables/table_import_dialog.cpp" line="-385"/>
        <source>Channels to import</source>
        <translation>Canais a importar</translation>
    </message>
</context>
</TS>
