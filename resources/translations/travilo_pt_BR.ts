<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Encontrar arquivos por nome, tamanho, data e conteúdo</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo é um pequeno localizador de arquivos para o desktop. Diga onde procurar (uma unidade, um conjunto de unidades ou uma pasta com todas as subpastas), quais nomes aceitar (máscaras curinga como *.txt), limites opcionais de tamanho e data e um texto que deve existir dentro do arquivo. Cada arquivo aceito é listado em uma grade.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>Na lista você pode:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>ordená-la por nome, caminho completo ou data</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>abrir um arquivo com o programa dele, copiá-lo para outra pasta ou arrastá-lo para fora</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>ver um arquivo com cada ocorrência do texto pesquisado marcada em vermelho</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>exportar a lista como arquivo de texto, tabela HTML ou arquivo CSV</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo apenas lê: nunca altera um arquivo e nunca abre pipes, sockets ou dispositivos durante a pesquisa.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>A janela principal com o painel de critérios, a grade de resultados e as luzes de status</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Primeira versão para desktops Linux: início em uma pasta indicada na linha de comando ou por um gerenciador de arquivos, resultados arrastáveis para outros programas, imagens nítidas em telas de alta resolução e um pacote Debian.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Localizador de arquivos</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Encontrar arquivos por nome, tamanho, data e conteúdo</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>encontrar;pesquisar;grep;arquivos;busca;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Travilo v1.0</source>
        <translation>Travilo v1.0</translation>
    </message>
    <message>
        <source>Travilo is used to facilitate to allocation of files on your system with specific string.</source>
        <translation>O Travilo serve para localizar no seu sistema os arquivos que contêm um texto específico.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Comandos do menu:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Pesquisar - escolha este comando para começar a pesquisa</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Fechar - sair do programa</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>Ordenar por nome - ordena a lista por nome</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>Ordenar por caminho completo - ordena a lista por caminho completo</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>Ordenar por data - ordena a lista por data</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportar </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>Exportar para arquivo de texto - exporta o resultado da pesquisa (grade) para um arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>Exportar para HTML - exporta o resultado da pesquisa (grade) para um arquivo HTML (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Exportar para arquivo Excel CSV - exporta o resultado da pesquisa (grade) para um arquivo CSV (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Ajuda - esta tela</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>Sobre - sobre o programa</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Barra de ferramentas:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>A barra de ferramentas é uma fileira de botões no alto da janela principal que representam </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>comandos do programa. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Clicar em um dos botões é uma alternativa rápida a escolher um comando no menu. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>Os botões são ativados e desativados conforme o estado do programa.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Se o mouse parar sobre um botão, uma dica mostra o nome do comando.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Painel de critérios:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Pesquisar em		Onde a pesquisa começa.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Arquivos a pesquisar		Que tipo de arquivo procurar.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>Localizar no arquivo		Que texto encontrar no arquivo.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Tamanho			Restringe os resultados pelo tamanho do arquivo.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Data			Restringe os resultados pela data do arquivo.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>A lista mostra as entradas atuais. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Cada entrada é formada por nome, caminho, tamanho e data de um arquivo. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>A lista também tem o menu de contexto, que dá acesso rápido </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>a muitos comandos do menu do Travilo.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Menu de contexto:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Abrir - abrir o arquivo com o programa associado.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Copiar arquivo - copiar o arquivo para um local específico.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Ver - ver o arquivo no visualizador do Travilo, com a palavra encontrada em vermelho.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Barra de status:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>A barra de status é uma fileira de campos na parte de baixo da janela principal que </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>mostram o andamento e os resultados da pesquisa. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>A seguir, a descrição de cada campo e do que ele representa.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>O primeiro campo mostra o status da pesquisa enquanto ela está em andamento. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>Quando a pesquisa termina, ele mostra o número de entradas encontradas com o tamanho </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>total delas.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Cronômetro:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>O segundo campo mostra quantos segundos a última pesquisa levou. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>É um campo importante, pois ajuda você a decidir quais opções escolher para </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>deixar a pesquisa o mais rápida possível.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Indicadores de status:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>O último campo mostra quando o Travilo está trabalhando e quando está ocioso. Quando a pequena </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>luz vermelha está acesa, evite fazer outras tarefas além das indicadas.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Suporte técnico:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Se você tiver problemas com o Travilo, ou alguma sugestão para torná-lo mais </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>flexível, pode me contatar por um dos meios abaixo:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Por escrito:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Pelo rastreador de problemas do projeto Travilo.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Relate problemas pelo rastreador de problemas do projeto.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Enter - em Pesquisar em, Arquivos a pesquisar ou Localizar no arquivo: começar a pesquisa;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>na lista: abrir o arquivo destacado, como um clique duplo</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - parar a pesquisa (como Pesquisar, Parar ou o botão Iniciar pesquisa, que mostra um sinal de parada durante a pesquisa)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - esta tela</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - escolher a pasta onde pesquisar, como o botão de pasta</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Shift+F10 ou a tecla de menu de contexto - o menu de contexto do arquivo destacado</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Shift+F3 - no visualizador: a próxima ou a anterior palavra encontrada</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - sair do programa</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>encontrar arquivos por nome, tamanho, data e conteúdo</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; não é uma data válida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido para compor uma data</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento inválido para compor uma hora</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um número inteiro válido</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>O desktop não conseguiu abrir %1 (nenhum programa está configurado para arquivos desse tipo, ou o programa falhou).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>O caminho deste arquivo tem mais de 4095 bytes, mais do que se pode passar a outros programas. Copie-o para uma pasta mais curta e abra-o lá.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>criptografado</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>lento demais</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erro de leitura</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>sem leitor</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não foi possível criar o arquivo %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  encontra arquivos por nome, tamanho, data e conteúdo</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Iniciar pesquisa</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>P&amp;arar	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Parar a pesquisa</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>Dentro de &amp;documentos</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Pesquisar o texto dentro de arquivos PDF, de escritório, EPUB, RTF e gzip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>Ordenar por &amp;nome</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nome</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>Ordenar por &amp;caminho completo</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Ordenar por caminho completo</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>Ordenar por &amp;data</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Ordenar por data</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>Exportar para arquivo de &amp;texto</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exportar para arquivo de texto</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>Exportar para &amp;HTML</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar para HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Exportar para arquivo Excel de &amp;valores separados por vírgulas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Ordenar por nome do arquivo</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Ordenar por caminho completo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Pesquisar em</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Arquivos a pesquisar</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Localizar no arquivo</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>vazio: qualquer arquivo</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Alterar os dados do filtro de tamanho</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Alterar os dados do filtro de data</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>Abrir a &amp;pasta do arquivo</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>&amp;Copiar caminho</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Indicadores de status</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Unidades para pesquisar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Caminho completo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Tamanho maior que, em KB</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Tamanho, segundo limite em KB (não usado)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Tamanho menor que, em KB</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Tamanho entre, limite inferior em KB</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Tamanho entre, limite superior em KB</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Data depois de</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Data, segundo limite (não usado)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Data antes de</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Data entre, primeiro limite</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Data entre, segundo limite</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>Pesquisar &amp;em</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>&amp;Arquivos a pesquisar</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>&amp;Localizar no arquivo</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Uma unidade, as unidades escolhidas ou uma pasta</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Máscaras de nome de arquivo, separadas por ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Texto que deve existir no arquivo; vazio pesquisa só pelo nome</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>Os arquivos encontrados: arquivo, caminho completo, tamanho, data</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Pesquisar nas unidades marcadas</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Tamanho, primeiro limite em KB (não usado)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Data, primeiro limite (não usado)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>Nenhuma pasta escolhida.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Diferenciar &amp;maiúsculas</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Diferenciar maiúsculas e minúsculas no texto pesquisado</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>Palavra &amp;inteira</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Encontrar o texto apenas como palavra inteira</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palavra inteira</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>Expressão &amp;regular</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Ler o texto pesquisado como expressão regular (sintaxe Perl)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>Qualquer &amp;codificação</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Encontrar também o texto escrito em UTF-16 ou na página de código 1252</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Qualquer codificação</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>Arquivos HTML (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>Arquivos de valores separados por vírgulas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Expressão regular inválida: %1 (na posição %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Pesquisa interrompida</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n item encontrado   ( %1 ) bytes</numerusform>
            <numerusform>%n itens encontrados   ( %1 ) bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n interrompido</numerusform>
            <numerusform>%n interrompidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n documento não pôde ser lido</numerusform>
            <numerusform>%n documentos não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n documento não pôde ser lido</numerusform>
            <numerusform>%n documentos não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Incluir tudo</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… e mais %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Clique para ver a lista&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>Ignorar arquivos e pastas &amp;ocultos</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Deixar de fora arquivos e pastas cujo nome começa com um ponto</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>Respeitar .&amp;gitignore</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Deixar de fora o que os arquivos .gitignore, .ignore e .git/info/exclude ignoram</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Ficar em um só &amp;sistema de arquivos</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>Não entrar em pastas de outro sistema de arquivos que o do início da pesquisa</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>Ignorar pastas de r&amp;ede</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>Não entrar em sistemas de arquivos de rede abaixo do início da pesquisa</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Ignorar as pastas &amp;usuais</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Preencher o campo Sem com as pastas usuais de controle de versão, compilação e cache</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Pastas ignoradas</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>pastas a ignorar</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Sem</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Nomes e máscaras de pastas, separados por ;, em que a pesquisa não entra</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n pasta ignorada</numerusform>
            <numerusform>%n pastas ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>Coluna de &amp;ocorrências</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Mostrar o número de ocorrências em cada arquivo</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>Ordenar por &amp;ocorrências</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Ordenar por ocorrências</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Exi&amp;bir</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Linhas correspondentes</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Mostrar as linhas correspondentes do arquivo destacado</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>Linhas de &amp;contexto</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Linhas mostradas acima e abaixo de cada linha correspondente</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Linhas correspondentes</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Caminhos do &amp;Linux</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Mostrar os caminhos como o Linux os escreve (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Tamanhos em &amp;KiB, MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Mostrar os tamanhos em KiB, MiB e GiB</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>Data e &amp;hora</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Mostrar a hora ao lado da data dos arquivos encontrados a partir de agora</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>Dentro de arquivos compac&amp;tados</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Pesquisar, como arquivos, os arquivos contidos em pacotes zip, tar e 7z e em arquivos compactados</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Falha ao carregar o fluxo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Fechar </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Visualizador   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Não foi possível encontrar &quot;%1&quot; em Memo1.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Números de linha</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Números de linha (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>expressão regular inválida</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>nenhuma ocorrência</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>ocorrência %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Versão v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licença: GNU GPL 3 ou posterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Documentos que não puderam ser lidos</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>Localizar no arquivo</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palavra inteira</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Qualquer codificação</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Ocorrência anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Próxima ocorrência (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fechar a barra de localização (Esc)</translation>
    </message>
</context>
</TS>
