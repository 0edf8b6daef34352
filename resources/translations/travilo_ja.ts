<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>名前、サイズ、日付、内容でファイルを検索</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo は小さなデスクトップ用ファイル検索ツールです。検索する場所（ドライブ、複数のドライブ、またはすべてのサブフォルダーを含むフォルダー）、対象とする名前（*.txt のようなワイルドカードのマスク）、任意のサイズと日付の範囲、そしてファイル内に含まれるべきテキストを指定します。条件を満たすファイルはすべて表に一覧表示されます。</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>一覧では次のことができます:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>名前、フルパス、日付で並べ替える</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>ファイルを関連付けられたプログラムで開く、別のフォルダーにコピーする、またはドラッグして取り出す</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>検索テキストの出現箇所がすべて赤で示された状態でファイルを表示する</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>一覧をテキストファイル、HTML の表、CSV ファイルとしてエクスポートする</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo は読み取るだけです。ファイルを変更することはなく、検索中にパイプ、ソケット、デバイスを開くこともありません。</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>条件パネル、結果の表、状態ランプのあるメインウィンドウ</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Linux デスクトップ向けの最初のリリース: コマンドラインやファイルマネージャーから渡されたフォルダーからの開始、結果の他のプログラムへのドラッグ、高解像度画面での鮮明な画像、そして Debian パッケージ。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>ファイル検索</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>名前、サイズ、日付、内容でファイルを検索</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>検索;ファイル;grep;探す;</translation>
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
        <translation>Travilo は、特定の文字列を含むファイルをシステム上で見つけるためのものです。</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>メニューコマンド:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>検索 - このコマンドを選ぶと検索を開始します</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>閉じる - プログラムを終了します</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>名前で並べ替え - 一覧を名前で並べ替えます</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>フルパスで並べ替え - 一覧をフルパスで並べ替えます</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>日付で並べ替え - 一覧を日付で並べ替えます</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>エクスポート </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>テキストファイルへエクスポート - 検索結果（表）をテキストファイル（*.txt）へエクスポートします</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>HTML へエクスポート - 検索結果（表）を HTML ファイル（*.htm）へエクスポートします</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Excel CSV ファイルへエクスポート - 検索結果（表）を CSV ファイル（*.csv）へエクスポートします </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>ヘルプ - この画面</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>バージョン情報 - プログラムについて</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>ツールバー:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>ツールバーはメインウィンドウ上部のボタンの列で、 </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>プログラムのコマンドを表します。 </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>ボタンのクリックは、メニューからコマンドを選ぶ代わりのすばやい方法です。 </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>ツールバーのボタンはプログラムの状態に応じて有効・無効になります。</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>ボタンの上でマウスを止めると、コマンド名のツールチップが表示されます。</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>検索条件パネル:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>検索場所		検索を始める場所。</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>検索ファイル		検索するファイルの種類。</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>ファイル内の文字列		ファイル内で探すテキスト。</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>サイズ			ファイルサイズで検索結果を絞り込みます。</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>日付			ファイルの日付で検索結果を絞り込みます。</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>一覧:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>一覧には現在の項目が表示されます。 </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>各項目はファイルの名前、パス、サイズ、日付からなります。 </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>一覧にはショートカットメニューもあり、 </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>Travilo の多くのメニューコマンドにすばやくアクセスできます。</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>ショートカットメニュー:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>開く - 関連付けられたプログラムでファイルを開きます。</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>ファイルをコピー - ファイルを指定した場所にコピーします。</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>表示 - 見つかった語を赤で示して Travilo のビューアーでファイルを表示します。</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>ステータスバー:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>ステータスバーはメインウィンドウ下部のコントロールの列で、 </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>検索の進行状況と結果を表示します。 </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>以下に各コントロールとその意味を説明します。</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>最初のコントロールは、検索中に検索の状態を表示します。 </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>検索が終わると、見つかった項目の数とその合計 </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>サイズを表示します。</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>2 番目のコントロールは、最後の検索にかかった秒数を表示します。 </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>検索をできるだけ速くするためにどのオプションを選べばよいかを </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>判断する助けになる重要なコントロールです。</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>状態ランプ:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>最後のコントロールは、Travilo が動作中か待機中かを示します。小さな </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>赤いランプが点灯している間は、指示された以外の操作はしないでください。</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>テクニカルサポート:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Travilo で問題が起きた場合や、より柔軟にするための提案がある場合は、 </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>以下のいずれかの方法でご連絡ください:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>書面で:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Travilo プロジェクトの課題トラッカーから。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>電子メール:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>問題はプロジェクトの課題トラッカーから報告してください。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Enter - 検索場所、検索ファイル、ファイル内の文字列で: 検索を開始;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>一覧で: 選択中のファイルを開く（ダブルクリックと同じ）</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - 検索を停止（検索、停止、または検索中は停止の標識を表示する検索開始ボタンと同じ）</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - この画面</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - フォルダーボタンと同じく、検索するフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Shift+F10 またはコンテキストメニューキー - 選択中のファイルのショートカットメニュー</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3、Shift+F3 - ビューアーで: 次または前の見つかった語</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - プログラムを終了</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>名前、サイズ、日付、内容でファイルを検索</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; は有効な日付ではありません</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付の生成に無効な引数です</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>時刻の生成に無効な引数です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>デスクトップは %1 を開けませんでした（この種類のファイルに設定されたプログラムがないか、プログラムが失敗しました）。</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>このファイルのパスは 4095 バイトを超えており、他のプログラムに渡せる長さを超えています。短いパスのフォルダーにコピーしてから開いてください。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎる</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>遅すぎる</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>読み取りエラー</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>読み取り手段なし</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  名前、サイズ、日付、内容でファイルを検索</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>検索(&amp;A)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>検索開始</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>停止(&amp;T)	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>検索を停止</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>ドキュメント内(&amp;D)</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>PDF、オフィス文書、EPUB、RTF、gzip ファイル内のテキストを検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>プログラムを閉じる</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>並べ替え(&amp;O)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>名前で並べ替え(&amp;N)</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>名前で並べ替え</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>フルパスで並べ替え(&amp;F)</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>フルパスで並べ替え</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>日付で並べ替え(&amp;D)</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>日付で並べ替え</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>テキストファイルへエクスポート(&amp;T)</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>テキストファイルへエクスポート</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>HTML へエクスポート(&amp;H)</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>HTML へエクスポート</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Excel のカンマ区切り値ファイルへエクスポート(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>ヘルプ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>プログラムについて</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>ファイル名で並べ替え</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>フルパス名で並べ替え</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>検索場所</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>検索ファイル</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>ファイル内</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>空: すべてのファイル</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>サイズ条件を変更</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>日付条件を変更</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>含まれるフォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>パスをコピー(&amp;P)</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>状態ランプ</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>検索するドライブ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>フルパス</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>サイズの下限（KB）</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>サイズ、2 番目の境界（KB、未使用）</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>サイズの上限（KB）</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>サイズの範囲、下限（KB）</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>サイズの範囲、上限（KB）</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>この日付より後</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>日付、2 番目の境界（未使用）</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>この日付より前</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>日付の範囲、最初の境界</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>日付の範囲、2 番目の境界</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>検索場所(&amp;S)</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>検索ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>ファイル内(&amp;I)</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>ドライブ、選んだドライブ、またはフォルダー</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>ファイル名のマスク（; 区切り）</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>ファイルに含まれるべきテキスト。空の場合は名前だけで検索</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>見つかったファイル: ファイル、フルパス、サイズ、日付</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>チェックしたドライブを検索</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>サイズ、最初の境界（KB、未使用）</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>日付、最初の境界（未使用）</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>検索テキストの大文字と小文字を区別します</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>単語単位(&amp;W)</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>テキストを単語全体としてのみ検索します</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>正規表現(&amp;R)</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>検索テキストを正規表現（Perl 構文）として読みます</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>任意のエンコーディング(&amp;E)</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>UTF-16 やコードページ 1252 で書かれたテキストも検索します</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>任意のエンコーディング</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>HTML ファイル (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>カンマ区切り値ファイル</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>無効な正規表現: %1（オフセット %2）</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>検索を停止しました</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n 件見つかりました   ( %1 ) バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n 件中断</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n 件の文書を読み取れませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n 件の文書を読み取れませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>すべて含む</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>より大きい</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>After</source>
        <translation>以降</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>以前</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… ほか %1 件&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;クリックで一覧を表示&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>隠しファイルとフォルダーを除外(&amp;H)</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>名前がドットで始まるファイルとフォルダーを除外します</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>.gitignore に従う(&amp;G)</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>.gitignore、.ignore、.git/info/exclude が無視するものを除外します</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>同じファイルシステム内にとどまる(&amp;F)</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>検索開始点と異なるファイルシステムのフォルダーには入りません</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>ネットワークフォルダーを除外(&amp;N)</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>検索開始点の下のネットワークファイルシステムには入りません</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>一般的なフォルダーを除外(&amp;U)</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>除外欄に一般的なバージョン管理、ビルド、キャッシュのフォルダーを入れます</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>除外するフォルダー</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>除外するフォルダー</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>除外(&amp;K)</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>検索が入らないフォルダー名とマスク（; 区切り）</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n 個のフォルダーを除外</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>ヒット数の列(&amp;H)</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>各ファイルのヒット数を表示</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>ヒット数で並べ替え(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>ヒット数で並べ替え</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>ヒット数</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>一致する行(&amp;M)</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>選択中のファイルの一致する行を表示</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>前後の行数(&amp;C)</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>一致する各行の上下に表示する行数</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>一致する行</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Linux パス(&amp;L)</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>パスを Linux の書き方で表示 (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>サイズを KiB、MiB… で表示(&amp;K)</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>サイズを KiB、MiB、GiB で表示</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>日付と時刻(&amp;M)</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>これ以降に見つかったファイルの日付の横に時刻を表示</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>アーカイブ内(&amp;A)</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>zip、tar、7z アーカイブと圧縮ファイルの中のファイルもファイルとして検索</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>ストリームの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>閉じる </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>すべて選択(&amp;L)</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>ビューアー   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Memo1 に &quot;%1&quot; が見つかりません。</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>行番号(&amp;N)</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>行番号 (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>無効な正規表現</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>%2 件中 %1 件目</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n 件一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 件一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>バージョン v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>ライセンス: GNU GPL 3 以降</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>読み取れなかった文書</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>ファイル内を検索</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>任意のエンコーディング</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>前の一致 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>次の一致 (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>検索バーを閉じる (Esc)</translation>
    </message>
</context>
</TS>
