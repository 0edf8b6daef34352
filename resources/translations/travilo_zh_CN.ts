<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>按名称、大小、日期和内容查找文件</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo 是一个小巧的桌面文件查找工具。指定搜索位置（一个驱动器、一组驱动器，或一个文件夹及其全部子文件夹）、要匹配的名称（通配符掩码，如 *.txt）、可选的大小和日期限制，以及文件中必须包含的文本。每个符合条件的文件都会列在表格中。</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>在列表中您可以：</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>按名称、完整路径或日期排序</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>用关联程序打开文件、将其复制到另一个文件夹，或将其拖出</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>查看文件，其中搜索文本的每一处出现都以红色标出</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>将列表导出为文本文件、HTML 表格或 CSV 文件</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo 只读取：它从不修改文件，搜索时也从不打开管道、套接字或设备。</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>主窗口，包含条件面板、结果表格和状态指示灯</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>首个面向 Linux 桌面的版本：可从命令行或文件管理器指定的文件夹开始搜索，可将结果拖到其他程序，在高分辨率屏幕上显示清晰图像，并提供 Debian 软件包。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>文件查找器</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>按名称、大小、日期和内容查找文件</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>查找;搜索;grep;文件;</translation>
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
        <translation>Travilo 用于在您的系统中查找包含指定文本的文件。</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>菜单命令：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>搜索 - 选择此命令开始搜索</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>关闭 - 退出程序</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>按名称排序 - 按名称排列列表</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>按完整路径排序 - 按完整路径排列列表</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>按日期排序 - 按日期排列列表</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>导出 </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>导出为文本文件 - 将搜索结果（表格）导出为文本文件（*.txt）</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>导出为 HTML - 将搜索结果（表格）导出为 HTML 文件（*.htm）</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>导出为 Excel 逗号分隔值文件 - 将搜索结果（表格）导出为 CSV 文件（*.csv） </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>帮助 - 本页面</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>关于 - 关于本程序</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>工具栏：</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>工具栏是主窗口顶部的一排按钮，代表 </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>程序的各项命令。 </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>单击其中一个按钮可快速执行命令，而不必从菜单中选择。 </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>工具栏上的按钮会根据程序的状态启用或禁用。</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>将鼠标停在按钮上，会显示带有命令名称的提示。</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>搜索条件面板：</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>搜索位置		从哪里开始搜索。</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>搜索文件		要搜索哪类文件。</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>文件内容		要在文件中查找的文本。</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>大小			按文件大小缩小搜索结果。</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>日期			按文件日期缩小搜索结果。</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>列表：</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>列表用于显示当前的条目。 </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>每个条目包括文件的名称、路径、大小和日期。 </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>列表还带有快捷菜单，可方便地使用 </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>Travilo 的许多菜单命令。</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>快捷菜单：</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>打开 - 用关联程序打开文件。</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>复制文件 - 将文件复制到指定位置。</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>查看 - 在 Travilo 查看器中查看文件，找到的词以红色显示。</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>状态栏：</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>状态栏是主窗口底部的一排控件， </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>用于显示搜索的进度和结果。 </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>下面介绍每个控件及其含义。</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>第一个控件在搜索过程中显示搜索状态。 </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>搜索完成后，它显示找到的条目数及其总 </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>大小。</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>计时器：</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>第二个控件显示上次搜索用了多少秒。 </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>这是一个重要的控件，可以帮助您决定选择哪些选项， </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>使搜索尽可能快。</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>状态指示灯：</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>最后一个控件显示 Travilo 正在工作还是空闲。当小 </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>红灯亮着时，请不要执行所示操作以外的任务。</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>如果您在使用 Travilo 时遇到问题，或有改进其 </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>灵活性的建议，可以通过以下方式与我联系：</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>书面方式：</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>通过 Travilo 项目的问题跟踪系统。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>请通过项目的问题跟踪系统报告问题。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Enter - 在“搜索位置”“搜索文件”或“文件内容”中：开始搜索；</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>在列表中：打开选中的文件，与双击相同</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - 停止搜索（与“搜索”、“停止”或“开始搜索”按钮相同，该按钮在搜索时显示停止标志）</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - 本页面</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - 选择要搜索的文件夹，与文件夹按钮相同</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Shift+F10 或上下文菜单键 - 选中文件的快捷菜单</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3、Shift+F3 - 在查看器中：下一个或上一个找到的词</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - 退出程序</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>按名称、大小、日期和内容查找文件</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>“%1”不是有效的日期</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>构造日期的参数无效</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>构造时间的参数无效</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>桌面无法打开 %1（没有为此类文件设置程序，或程序运行失败）。</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>此文件的路径超过 4095 字节，超出了可传给其他程序的长度。请将其复制到路径较短的文件夹中再打开。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>太大</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>太慢</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>无读取程序</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  按名称、大小、日期和内容查找文件</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>搜索(&amp;A)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>开始搜索</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>停止(&amp;T)	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>在文档内(&amp;D)</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>在 PDF、办公文档、EPUB、RTF 和 gzip 文件中搜索文本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>排序(&amp;O)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>按名称排序(&amp;N)</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>按完整路径排序(&amp;F)</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>按完整路径排序</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>按日期排序(&amp;D)</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>按日期排序</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>导出为文本文件(&amp;T)</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>导出为文本文件</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>导出为 HTML(&amp;H)</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>导出为 HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>导出为 Excel 逗号分隔值文件(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>帮助(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>按文件名排序</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>按完整路径名排序</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>搜索位置</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>搜索文件</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>文件内容</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>留空：任意文件</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>更改大小筛选条件</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>更改日期筛选条件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>打开所在文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>复制路径(&amp;P)</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>状态指示灯</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>要搜索的驱动器</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>完整路径</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>大小大于，单位 KB</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>大小，第二个界限，单位 KB（未使用）</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>大小小于，单位 KB</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>大小介于，下限，单位 KB</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>大小介于，上限，单位 KB</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>日期晚于</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>日期，第二个界限（未使用）</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>日期早于</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>日期介于，第一个界限</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>日期介于，第二个界限</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>搜索位置(&amp;S)</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>搜索文件(&amp;F)</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>文件内容(&amp;I)</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>一个驱动器、所选驱动器或一个文件夹</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>文件名掩码，以 ; 分隔</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>文件中必须包含的文本；留空则只按名称查找</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>找到的文件：文件、完整路径、大小、日期</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>搜索选中的驱动器</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>大小，第一个界限，单位 KB（未使用）</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>日期，第一个界限（未使用）</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>未选择文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>区分查找文本中的大小写字母</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>仅将文本作为完整单词查找</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>正则表达式(&amp;R)</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>将查找文本作为正则表达式读取（Perl 语法）</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>任意编码(&amp;E)</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>也查找以 UTF-16 或代码页 1252 写成的文本</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>任意编码</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>HTML 文件 (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>逗号分隔值文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>正则表达式无效：%1（位于偏移 %2）</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>搜索已停止</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>找到 %n 项   ( %1 ) 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n 个已中断</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n 个文档无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n 个文档无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>全部包括</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>介于</translation>
    </message>
    <message>
        <source>After</source>
        <translation>晚于</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>早于</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… 以及另外 %1 个&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;单击查看列表&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>跳过隐藏文件和文件夹(&amp;H)</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>略过名称以点开头的文件和文件夹</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>遵循 .gitignore(&amp;G)</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>略过 .gitignore、.ignore 和 .git/info/exclude 文件所忽略的内容</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>不离开当前文件系统(&amp;F)</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>不进入与搜索起点不同的文件系统中的文件夹</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>跳过网络文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>不进入搜索起点下的网络文件系统</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>跳过常见文件夹(&amp;U)</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>用常见的版本控制、构建和缓存文件夹填写跳过框</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>要跳过的文件夹</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>要跳过的文件夹</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>跳过(&amp;K)</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>搜索不进入的文件夹名称和掩码，以 ; 分隔</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>已跳过 %n 个文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>命中数列(&amp;H)</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>显示每个文件中的命中数</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>按命中数排序(&amp;H)</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>按命中数排序</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>命中数</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>匹配行(&amp;M)</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>显示选中文件的匹配行</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>上下文行数(&amp;C)</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>每个匹配行上方和下方显示的行数</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>匹配行</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Linux 路径(&amp;L)</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>按 Linux 的写法显示路径 (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>以 KiB、MiB… 显示大小(&amp;K)</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>以 KiB、MiB 和 GiB 显示大小</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>日期和时间(&amp;M)</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>在此后找到的文件的日期旁显示时间</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>在压缩包内(&amp;A)</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>将 zip、tar、7z 压缩包和压缩文件中的文件当作文件搜索</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>加载流失败</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>关闭 </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>全选(&amp;L)</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>查看器   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>在 Memo1 中找不到“%1”。</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>行号(&amp;N)</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>行号 (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>正则表达式无效</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>无匹配</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>第 %1 个匹配，共 %2 个</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n 个匹配</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 个匹配</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>版本 v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>许可证：GNU GPL 3 或更高版本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>无法读取的文档</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>在文件中查找</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>任意编码</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>上一个匹配 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>下一个匹配 (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>关闭查找栏 (Esc)</translation>
    </message>
</context>
</TS>
