<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>FileFailure</name>
    <message>
        <source>シンボリックリンクです</source>
        <translation>Is a symbolic link</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>書き込みが禁止されています</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>読み取りが禁止されています</source>
        <translation>The file may not be read</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>ファイルが 64 KiB を超えています</source>
        <translation>The file is larger than 64 KiB</translation>
    </message>
    <message>
        <source>項目「%1」の形が正しくありません</source>
        <translation>The member &quot;%1&quot; is malformed</translation>
    </message>
    <message>
        <source>鏡が盤の外にあります</source>
        <translation>A mirror stands outside the grid</translation>
    </message>
    <message>
        <source>一つのマスに鏡が二つあります</source>
        <translation>Two mirrors stand in one cell</translation>
    </message>
    <message>
        <source>Ａ から Ｅ のほかの人がいます</source>
        <translation>It names a person other than A to E</translation>
    </message>
    <message>
        <source>%1 が盤の外にいます</source>
        <translation>%1 stands outside the grid</translation>
    </message>
    <message>
        <source>%1 が鏡の上にいます</source>
        <translation>%1 stands on a mirror</translation>
    </message>
    <message>
        <source>一つのマスに二人がいます</source>
        <translation>Two people stand in one cell</translation>
    </message>
    <message>
        <source>作成中でないのに鏡の一覧があります</source>
        <translation>Only a composed puzzle may list mirrors of its own</translation>
    </message>
    <message>
        <source>ソラリトのゲームファイルではありません</source>
        <translation>Not a Sorarito game file</translation>
    </message>
    <message>
        <source>新しい版のゲームで書かれています</source>
        <translation>Written by a newer version of the game</translation>
    </message>
    <message>
        <source>このゲームの知らない版のゲームファイルです</source>
        <translation>A version of the game file that this game does not know</translation>
    </message>
    <message>
        <source>状態が playing、solved、composing のどれでもありません</source>
        <translation>The state is not playing, solved or composing</translation>
    </message>
    <message>
        <source>問題の ID がありません</source>
        <translation>No puzzle ID</translation>
    </message>
    <message>
        <source>問題の ID が壊れています</source>
        <translation>A broken puzzle ID</translation>
    </message>
    <message>
        <source>レベルが 0、1、2 のどれでもありません</source>
        <translation>The level is not 0, 1 or 2</translation>
    </message>
    <message>
        <source>秒数が 0 から 2,147,483,647 までの整数ではありません</source>
        <translation>The seconds are not a whole number from 0 to 2,147,483,647</translation>
    </message>
    <message>
        <source>元に戻す手順の %1 番目：%2</source>
        <translation>Undo step %1: %2</translation>
    </message>
    <message>
        <source>やり直す手順の %1 番目：%2</source>
        <translation>Redo step %1: %2</translation>
    </message>
    <message>
        <source>JSON として読めません（%2 バイト目：%1）</source>
        <translation>Not JSON: %1 at byte %2</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません</source>
        <translation>Not a JSON object</translation>
    </message>
    <message>
        <source>印が盤の外にあります</source>
        <translation>A mark stands outside the grid</translation>
    </message>
    <message>
        <source>鏡のマスに印があります</source>
        <translation>A mark stands on a mirror</translation>
    </message>
    <message>
        <source>人のいるマスに印があります</source>
        <translation>A mark stands on a person</translation>
    </message>
    <message>
        <source>一つのマスに印が二つあります</source>
        <translation>Two marks stand in one cell</translation>
    </message>
    <message>
        <source>作成中の問題に印があります</source>
        <translation>A composition holds no marks</translation>
    </message>
    <message>
        <source>解かれた盤が問題の見え方と合いません</source>
        <translation>The solved board does not show the puzzle&apos;s views</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>RankingFile</name>
    <message>
        <source>%1 は別に起動しているゲームが使っています</source>
        <translation>%1 is in use by another copy of the game</translation>
    </message>
    <message>
        <source>ロックファイル %1 は通常のファイルではありません</source>
        <translation>The lock file %1 is not a regular file</translation>
    </message>
</context>
<context>
    <name>sorarito::AidsWindow</name>
    <message>
        <source>印：人がいないと分かったますにカーソルを置いて X を押すと、灰色の「×」の印がつきます。もう一度 X を押すと消えます。「編集」の「印をつける」（M）がオンの間は、左クリックで印をつけたり消したりでき、盤の上のポインターは十字になり、クリックする前のますに薄い「×」が出ます。人を置くと、そのますの印は消えます。</source>
        <translation>Marks: when you know that nobody stands in a cell, put the cursor on it and press X: a small grey “×” marks it, and X again takes the mark away. While Edit → Mark cells (M) is on, a left click marks and unmarks cells instead; the pointer over the board turns into a cross, and a faint “×” shows the mark before you click. Placing a person on a cell takes its mark away.</translation>
    </message>
    <message>
        <source>印について</source>
        <translation>About marks</translation>
    </message>
    <message>
        <source>見える線：ポインターかカーソルを紫色のますに置くと、そこからの線が鏡で曲がりながら、最初に出会う人まで黄色に光ります。その人が紫色のますに書いてある人と違うときは、赤い枠で囲まれます。</source>
        <translation>Lines of sight: put the pointer or the cursor on a purple viewing cell, and its line of sight lights up in yellow, turning at the mirrors, up to the first person it meets. That person is framed red when the viewing cell shows someone else.</translation>
    </message>
    <message>
        <source>見える線について</source>
        <translation>About lines of sight</translation>
    </message>
    <message>
        <source>食い違い：「編集」の「食い違いを表示」をオンにすると、いま置いてある人ではもう見え方が合わない紫色のますが、赤い枠で囲まれます。</source>
        <translation>Conflicts: while Edit → Show conflicts is on, every purple viewing cell whose view the persons placed so far already rule out is framed red.</translation>
    </message>
    <message>
        <source>食い違いについて</source>
        <translation>About conflicts</translation>
    </message>
    <message>
        <source>ヒント：行き詰まったら H（「編集」の「ヒント」）を押します。同じ盤で押すたびに一段ずつ進みます。一段目はどこを見ればよいか、二段目はそこから何が分かるか、三段目はそれを盤に当てはめます（印はよければつけてくれます。人は自分で置きます）。ヒントを使った時間は記録に残りません。</source>
        <translation>Hints: stuck? Press H (Edit → Hint). Each press on the same board goes one step further: first where to look, then what follows from it, then applying it to the board (marks are put for you if you agree; a person you place yourself). A time solved after a hint is not ranked.</translation>
    </message>
    <message>
        <source>ヒントについて</source>
        <translation>About hints</translation>
    </message>
    <message>
        <source>答えの数と難しさ：「編集」の「答えの数」は、いまの問題の答えがいくつあるか数えます。答えが一つなら、推理の難しさも「やさしい」「ふつう」「むずかしい」「とてもむずかしい」のどれかで示します。</source>
        <translation>Answers and difficulty: Edit → Number of Answers counts the answers of the puzzle shown. When it has one, the box also says how hard its reasoning is: easy, medium, hard or very hard.</translation>
    </message>
    <message>
        <source>答えの数と難しさについて</source>
        <translation>About the number of answers and the difficulty</translation>
    </message>
    <message>
        <source>答えが一つの問題：「レベル」の「答えが一つの問題だけ」をオンにすると、答えがちょうど一つの問題だけが出ます。「ゲーム」の「今日の問題」は、その日の日付から作る答えが一つの問題で、その日はどのパソコンでも同じ問題です。</source>
        <translation>Puzzles with one answer: while Level → Only Puzzles with One Answer is on, every new puzzle has exactly one answer. Game → Puzzle of the Day is a puzzle with one answer made from the day’s date: the same puzzle on every computer that day.</translation>
    </message>
    <message>
        <source>答えが一つの問題について</source>
        <translation>About puzzles with one answer</translation>
    </message>
    <message>
        <source>元に戻す：Ctrl+Z で一手ずつ戻し、Ctrl+Shift+Z か Ctrl+Y でやり直します。新しい問題を始めたあとでも、すぐに Ctrl+Z を押せば前のゲームに戻れます。</source>
        <translation>Undo: Ctrl+Z takes your steps back one at a time, and Ctrl+Shift+Z or Ctrl+Y makes them again. Even a new puzzle can be undone: press Ctrl+Z right after it to go back to the game you left.</translation>
    </message>
    <message>
        <source>元に戻すことについて</source>
        <translation>About undo</translation>
    </message>
    <message>
        <source>続きとファイル：遊んでいるゲームはひとりでに残り、次に起動したときに「ゲーム」の「続きから」で続けられます。「開く…」（Ctrl+O）と「保存…」（Ctrl+S）で、ゲームをファイルにしまっておけます。</source>
        <translation>Kept games and files: the game you are playing is kept by itself, and after a restart Game → Continue goes on with it. Open… (Ctrl+O) and Save… (Ctrl+S) keep a game in a file of your own.</translation>
    </message>
    <message>
        <source>続きとファイルについて</source>
        <translation>About kept games and files</translation>
    </message>
    <message>
        <source>問題の ID：どの問題にも 36 文字の ID があります。「編集」の「問題をコピー」（Ctrl+C）で ID をクリップボードに入れて人に渡すと、その人は「問題を貼り付け」（Ctrl+V）で同じ問題を始められます。</source>
        <translation>Puzzle IDs: every puzzle has an ID of 36 characters. Edit → Copy Puzzle (Ctrl+C) puts it on the clipboard; whoever you give it to starts the same puzzle with Paste Puzzle (Ctrl+V).</translation>
    </message>
    <message>
        <source>問題の ID について</source>
        <translation>About puzzle IDs</translation>
    </message>
    <message>
        <source>大きさ：「表示」の「拡大」（Ctrl++）、「縮小」（Ctrl+-）、「標準の大きさ」（Ctrl+0）で、どのウィンドウも大きくしたり小さくしたりできます。画面に入らない大きさは選べません。</source>
        <translation>Size: View → Zoom In (Ctrl++), Zoom Out (Ctrl+-) and Normal Size (Ctrl+0) draw every window larger or smaller; a size that would not fit your screen is not offered.</translation>
    </message>
    <message>
        <source>大きさについて</source>
        <translation>About the size</translation>
    </message>
    <message>
        <source>耳で遊ぶ：Orca などのスクリーンリーダーでも遊べます。キーボードはいつも盤に向いていて、矢印キーでますを動くと、その場所と中身が読み上げられます。T で経過時間を、紫色のますで L を押すとその線のたどる道を読み上げます。</source>
        <translation>Playing by ear: the game works with a screen reader such as Orca. The keyboard always goes to the board: the arrow keys move from cell to cell, and each cell’s place and content are read out. T tells the time, and L on a viewing cell reads where its line of sight goes.</translation>
    </message>
    <message>
        <source>耳で遊ぶことについて</source>
        <translation>About playing by ear</translation>
    </message>
    <message>
        <source>便利な機能</source>
        <translation>Aids</translation>
    </message>
    <message>
        <source>便利な機能の見出し</source>
        <translation>Heading of the aids</translation>
    </message>
    <message>
        <source>ソラリト：便利な機能</source>
        <translation>Sorarito: Aids</translation>
    </message>
    <message>
        <source>便利な機能の説明</source>
        <translation>What the aids do</translation>
    </message>
    <message>
        <source>便利な機能を閉じます</source>
        <translation>Close the aids</translation>
    </message>
</context>
<context>
    <name>sorarito::BoardAccessible</name>
    <message>
        <source>盤のます</source>
        <translation>Board cell</translation>
    </message>
    <message>
        <source>縦の位置の番号</source>
        <translation>Row number</translation>
    </message>
    <message>
        <source>横の位置の番号</source>
        <translation>Column number</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
</context>
<context>
    <name>sorarito::BoardWords</name>
    <message>
        <source>Ａ</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｂ</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｃ</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ｄ</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Ｅ</source>
        <translation>E</translation>
    </message>
    <message>
        <source>／</source>
        <translation>slash mirror</translation>
    </message>
    <message>
        <source>＼</source>
        <translation>backslash mirror</translation>
    </message>
    <message>
        <source>横%1、縦%2</source>
        <translation>x%1, y%2</translation>
    </message>
    <message>
        <source>下の%1</source>
        <translation>bottom%1</translation>
    </message>
    <message>
        <source>上の%1</source>
        <translation>top%1</translation>
    </message>
    <message>
        <source>左の%1</source>
        <translation>left%1</translation>
    </message>
    <message>
        <source>右の%1</source>
        <translation>right%1</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>見えない</source>
        <translation>sees nobody</translation>
    </message>
    <message>
        <source>印</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <comment>a cell&apos;s place, then what it shows</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>sorarito::CommandTable</name>
    <message>
        <source>%1～%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>カーソルを動かす</source>
        <translation>move the cursor</translation>
    </message>
    <message>
        <source>カーソルのますで左クリック</source>
        <translation>left click on the cursor&apos;s cell</translation>
    </message>
    <message>
        <source>人を取り除く（作成中は右クリック）</source>
        <translation>remove a person (a right click while composing)</translation>
    </message>
    <message>
        <source>Ａ～Ｅを選ぶ</source>
        <translation>choose that person</translation>
    </message>
    <message>
        <source>／，＼を選ぶ（作成中）</source>
        <translation>choose that mirror (while composing)</translation>
    </message>
    <message>
        <source>印をつける／外す</source>
        <translation>mark or unmark the cursor&apos;s cell</translation>
    </message>
    <message>
        <source>クリックで印をつける（切り替え）</source>
        <translation>mark cells by clicking (on/off)</translation>
    </message>
    <message>
        <source>「終」をクリック（作成中）</source>
        <translation>click “Done” (while composing)</translation>
    </message>
    <message>
        <source>作成をやめる</source>
        <translation>stop composing</translation>
    </message>
    <message>
        <source>メニューを開く</source>
        <translation>open the menus</translation>
    </message>
    <message>
        <source>経過時間を聞く</source>
        <translation>hear the time</translation>
    </message>
    <message>
        <source>視線を聞く（見るますで）</source>
        <translation>hear the line of sight (on a viewing cell)</translation>
    </message>
    <message>
        <source>ゲームを開く</source>
        <translation>open a game</translation>
    </message>
    <message>
        <source>ゲームを保存</source>
        <translation>save the game</translation>
    </message>
</context>
<context>
    <name>sorarito::GameWindow</name>
    <message>
        <source>右へ</source>
        <translation>right</translation>
    </message>
    <message>
        <source>左へ</source>
        <translation>left</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>up</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>down</translation>
    </message>
    <message>
        <source>%1 で %2、%3</source>
        <translation>at %1 %2, %3</translation>
    </message>
    <message>
        <source>%1 に出ます</source>
        <translation>leaves at %1</translation>
    </message>
    <message>
        <source>%1 の %2 で止まります</source>
        <translation>stops at %2 on %1</translation>
    </message>
    <message>
        <source>%1 から：%2</source>
        <translation>From %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 を選びました</source>
        <translation>%1 chosen</translation>
    </message>
    <message>
        <source>新しい問題（%1）</source>
        <translation>New puzzle (%1)</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Compose</translation>
    </message>
    <message>
        <source>一覧</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>答え合わせ</source>
        <translation>Check Answer</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>開始：%1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>ソラリト１a (Tavin)</source>
        <translation>Sorarito 1a (Tavin)</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>横</source>
        <translation>X</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>誤答</source>
        <translation>Wrong Answer</translation>
    </message>
    <message numerus="yes">
        <source>残念です！%1ヵ所間違っています。</source>
        <extracomment>%1 is the number written with a space before it: &quot; 4&quot;.</extracomment>
        <translation>
            <numerusform>Sorry!%1 view differs from the puzzle.</numerusform>
            <numerusform>Sorry!%1 views differ from the puzzle.</numerusform>
        </translation>
    </message>
    <message>
        <source>正答</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>おめでとう！&#x3000;正解です。</source>
        <translation>Congratulations! You solved it.</translation>
    </message>
    <message>
        <source>アルファベットや鏡をセットしましょう。<byte value="xd"/>
できたら「終」をクリックしてください。</source>
        <translation>Place A to E and the mirrors.<byte value="xd"/>
When you are done, click “Done”.</translation>
    </message>
    <message>
        <source>アルファベットをすべてセットしてください。</source>
        <translation>Please place all five people, A to E.</translation>
    </message>
    <message>
        <source>[OK]をクリックして，誰かに解かせましょう。</source>
        <translation>Click OK, then let someone solve it.</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>答えの数</source>
        <translation>Number of Answers</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keyboard Controls</translation>
    </message>
    <message>
        <source>答えが一つの問題だけ</source>
        <translation>Only Puzzles with One Answer</translation>
    </message>
    <message numerus="yes">
        <source>この問題の答えは %1 通りです。</source>
        <translation>
            <numerusform>This puzzle has %1 answer.</numerusform>
            <numerusform>This puzzle has %1 answers.</numerusform>
        </translation>
    </message>
    <message>
        <source>この問題の答えは %1 通り以上です。</source>
        <translation>This puzzle has %1 or more answers.</translation>
    </message>
    <message>
        <source>問題をコピー</source>
        <translation>Copy Puzzle</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Paste Puzzle</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>この文字列は問題として読めません。</source>
        <translation>This text cannot be read as a puzzle.</translation>
    </message>
    <message>
        <source>鏡の盤に五人を置くパズル</source>
        <translation>A puzzle: place five people on a board of mirrors</translation>
    </message>
    <message>
        <source>ゲームの画面</source>
        <translation>Game screen</translation>
    </message>
    <message>
        <source>新しい問題を始めます</source>
        <translation>Start a new puzzle</translation>
    </message>
    <message>
        <source>置いた人が正しいか調べます</source>
        <translation>Check whether everyone stands in the right place</translation>
    </message>
    <message>
        <source>問題を作ります</source>
        <translation>Compose a puzzle of your own</translation>
    </message>
    <message>
        <source>成績一覧を開きます</source>
        <translation>Show the best times</translation>
    </message>
    <message>
        <source>ゲームを終わります</source>
        <translation>Quit the game</translation>
    </message>
    <message>
        <source>問題を始めてからの時間</source>
        <translation>Time since the puzzle started</translation>
    </message>
    <message>
        <source>この下に記号の横の位置が出ます</source>
        <translation>Below: the column of each symbol</translation>
    </message>
    <message>
        <source>この下に記号の縦の位置が出ます</source>
        <translation>Below: the row of each symbol</translation>
    </message>
    <message>
        <source>この記号を選びます</source>
        <translation>Choose this symbol</translation>
    </message>
    <message>
        <source>左の記号の横の位置</source>
        <translation>Column of the symbol to the left</translation>
    </message>
    <message>
        <source>左の記号の縦の位置</source>
        <translation>Row of the symbol to the left</translation>
    </message>
    <message>
        <source>盤：ますを押して記号を置きます</source>
        <translation>The board: press a cell to place the chosen symbol</translation>
    </message>
    <message>
        <source>ゲームのメニュー</source>
        <translation>The game menu</translation>
    </message>
    <message>
        <source>レベルのメニュー</source>
        <translation>The level menu</translation>
    </message>
    <message>
        <source>評価のメニュー</source>
        <translation>The check menu</translation>
    </message>
    <message>
        <source>編集のメニュー</source>
        <translation>The edit menu</translation>
    </message>
    <message>
        <source>ヘルプのメニュー</source>
        <translation>The help menu</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>答えを見る</source>
        <translation>Show Answer</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>ヒントを使ったので、この時間は記録に残りません。</source>
        <translation>You used a hint, so this time is not ranked.</translation>
    </message>
    <message>
        <source>答えを表示して、このゲームを終わりにしますか？</source>
        <translation>Show the answer and end this game?</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>開く…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>ソラリトのゲーム (*.sorarito)</source>
        <translation>Sorarito games (*.sorarito)</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>このファイルはソラリトのゲームとして読めません。</source>
        <translation>This file cannot be read as a Sorarito game.</translation>
    </message>
    <message>
        <source>ゲームを保存できませんでした。</source>
        <translation>The game could not be saved.</translation>
    </message>
    <message>
        <source>%1 はもうあります。置き換えますか？</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>このゲームは続けられますが、次に起動したときには続きから遊べません。</source>
        <translation>You can go on with this game, but it cannot be resumed the next time the game starts.</translation>
    </message>
    <message>
        <source>印をつける</source>
        <translation>Mark cells</translation>
    </message>
    <message>
        <source>食い違いを表示</source>
        <translation>Show conflicts</translation>
    </message>
    <message>
        <source>作成</source>
        <comment>the create button, 41 pixels wide</comment>
        <translation>Create</translation>
    </message>
    <message>
        <source>終</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>表示のメニュー</source>
        <translation>The view menu</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>標準の大きさ</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>作成をやめますか？作りかけの問題は消えます。</source>
        <translation>Stop composing? The unfinished puzzle will be lost.</translation>
    </message>
    <message>
        <source>推理の難しさ</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>指定しない</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>推理の難しさ：%1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>始める問題の推理の難しさを選びます</source>
        <translation>Chooses how hard the puzzles to start are to solve</translation>
    </message>
    <message>
        <source>便利な機能</source>
        <translation>Aids</translation>
    </message>
    <message>
        <source>今日の問題</source>
        <translation>Puzzle of the Day</translation>
    </message>
    <message>
        <source>経過時間 %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
<context>
    <name>sorarito::HelpWindow</name>
    <message>
        <source>ソラリト1a</source>
        <translation>Sorarito 1a</translation>
    </message>
    <message>
        <source>ゲームの説明</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>  水色の８×８ますの鏡の国です。その中にＡさんからＥさんの５人と両面鏡が数枚置いてあります。紫色のところには，そこからのぞくと見える人が書いてあります。これをヒントに，どこにＡからＥがあるか当てるパズルです。(初級は両面鏡３枚，中級８枚，上級１３枚です。）</source>
        <translation>The blue 8 × 8 grid hides five people, A to E, and some two-sided mirrors. Each purple cell shows who it sees first; mirrors turn the line of sight. Find A to E. (Mirrors: Easy 3, Medium 8, Hard 13.)</translation>
    </message>
    <message>
        <source>&#x3000;「開始」をクリックすると，ゲームが始まります。ＡからＥを置いていきます。ＡからＥは，右のボタンで切り替えます。ＡからＥ全て置いたら「評価」をクリックします。正解か間違いかが表示されます。正解のときは次に成績「一覧｣が表示され，いい成績だと名前が入力できます。「作成」をクリックすると問題が作れます。ＡからＥと両面鏡を置きます。級は鏡の枚数で決められます。なお，メニューでも操作ができます。</source>
        <translation>Click “Start”, place A to E with the buttons on the right, then click “Check”. A right answer opens the best times; a good time lets you enter your name. “Create” composes a puzzle of A to E and mirrors, whose number sets the level. Or use the menus.</translation>
    </message>
    <message>
        <source>&#x3000;評価の仕方は，紫色のところからのぞいて見える見え方が，問題と同じなら正解になり，違っていたら違っている場所の個数が表示されます。だから，１ヶ所置き場所が違っていても，４ヶ所の間違いとなる場合があるのです。</source>
        <translation>“Check” compares the view of every purple cell with the puzzle&apos;s and tells how many differ, so one misplaced person can count as four.</translation>
    </message>
    <message>
        <source>&#x3000;操作方法・・・ＡからＥは，左クリックで置き，移動したいときは，移動したいところで左クリックする。ＡからＥの切り替えは，右のボタンで。&#x3000;&#x3000;鏡は，左クリックで表示，右クリックで消去。鏡の向きの切り替えは右下のボタンで。</source>
        <translation>Mouse: a left click places (or moves) the chosen person, or places a mirror; a right click removes a mirror. Choose with the buttons on the right.</translation>
    </message>
    <message>
        <source>ソラリト2</source>
        <translation>Sorarito 2</translation>
    </message>
    <message>
        <source>ソラリト Ver. %1</source>
        <translation>Sorarito Ver. %1</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>説明の題名</source>
        <translation>Title of the help</translation>
    </message>
    <message>
        <source>説明の見出し</source>
        <translation>Heading of the help</translation>
    </message>
    <message>
        <source>パズルのあらまし</source>
        <translation>What the puzzle is</translation>
    </message>
    <message>
        <source>ゲームの進め方</source>
        <translation>How a game goes</translation>
    </message>
    <message>
        <source>答えの評価の仕方</source>
        <translation>How answers are checked</translation>
    </message>
    <message>
        <source>マウスでの操作</source>
        <translation>How to play with the mouse</translation>
    </message>
    <message>
        <source>ゲームの版</source>
        <translation>The game&apos;s version</translation>
    </message>
    <message>
        <source>説明を閉じます</source>
        <translation>Close the help</translation>
    </message>
</context>
<context>
    <name>sorarito::HintTexts</name>
    <message>
        <source>%1 から見えるのは %2 で、その線の上で %2 が立てるマスはここだけです。</source>
        <translation>%1 sees %2, and this is the only cell on its line where %2 can stand.</translation>
    </message>
    <message>
        <source>%1 と%2 から見えるのは %3 で、二本の線が交わる空いたマスはここだけです。</source>
        <translation>%1 and %2 both see %3, and this is the only free cell where the two lines meet.</translation>
    </message>
    <message>
        <source>%1 が立てるマスは、ほかに残っていません。</source>
        <translation>No other cell is left where %1 can stand.</translation>
    </message>
    <message>
        <source>誰も見えない線</source>
        <translation>Nobody seen</translation>
    </message>
    <message>
        <source>最初に見える人</source>
        <translation>Seen first</translation>
    </message>
    <message>
        <source>残る一マス</source>
        <translation>Only place left</translation>
    </message>
    <message>
        <source>交わる線</source>
        <translation>Crossing lines</translation>
    </message>
    <message>
        <source>隠れた人</source>
        <translation>Hidden person</translation>
    </message>
    <message>
        <source>仮に置く</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>論理を超える</source>
        <translation>More than logic</translation>
    </message>
    <message>
        <source>%1 は %2 にいます。</source>
        <translation>%1 is at %2.</translation>
    </message>
    <message>
        <source>この問題は答えが一つに決まりません。%1 を %2 に置くと答えの一つになります。</source>
        <translation>This puzzle has more than one answer. %1 at %2 gives one of them.</translation>
    </message>
    <message>
        <source>もう解けています。答え合わせをしてください。</source>
        <translation>It is already solved: check your answer.</translation>
    </message>
    <message>
        <source>やさしい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>とてもむずかしい</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>%1（%2 を %3 回）</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>誰も見えない線</source>
        <comment>within a sentence</comment>
        <translation>nobody seen</translation>
    </message>
    <message>
        <source>最初に見える人</source>
        <comment>within a sentence</comment>
        <translation>seen first</translation>
    </message>
    <message>
        <source>残る一マス</source>
        <comment>within a sentence</comment>
        <translation>only place left</translation>
    </message>
    <message>
        <source>交わる線</source>
        <comment>within a sentence</comment>
        <translation>crossing lines</translation>
    </message>
    <message>
        <source>隠れた人</source>
        <comment>within a sentence</comment>
        <translation>hidden person</translation>
    </message>
    <message>
        <source>仮に置く</source>
        <comment>within a sentence</comment>
        <translation>what if</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 と%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 からは誰も見えないので、この線の %n マスには誰もいません。</source>
        <translation>
            <numerusform>%1 sees nobody, so nobody stands in the cell of its line.</numerusform>
            <numerusform>%1 sees nobody, so nobody stands in the %n cells of its line.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 から最初に見えるのは %2 なので、%2 より手前の %n マスには誰もいません。</source>
        <translation>
            <numerusform>The first person %1 sees is %2, so nobody stands in the cell in front of %2.</numerusform>
            <numerusform>The first person %1 sees is %2, so nobody stands in the %n cells in front of %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 から見えるのは %2 で、それらの線がみな通る空いたマスはここだけです。</source>
        <translation>%1 all see %2, and this is the only free cell all their lines pass through.</translation>
    </message>
    <message>
        <source>%1 はどこからも見えないので、ほかの人の陰になるマスにしか立てません。%2 では陰になれないので、%1 はそこにはいません。</source>
        <translation>No viewing cell sees %1, so %1 stands only where others hide them from every side. Nobody can hide %1 at %2, so %1 is not there.</translation>
    </message>
    <message>
        <source>%1 を %2 に置くと、どこかの見え方が成り立たなくなります。だから %1 はそこにはいません。</source>
        <translation>If %1 stood at %2, some view could not hold. So %1 is not there.</translation>
    </message>
    <message>
        <source>%1 を %2 に置くと、%3 の見え方が成り立たなくなります。だから %1 はそこにはいません。</source>
        <translation>If %1 stood at %2, the view from %3 could not hold. So %1 is not there.</translation>
    </message>
    <message>
        <source>%1 は %2 にはいません。</source>
        <translation>%1 is not at %2.</translation>
    </message>
    <message>
        <source>%2 の %1 は、ほかの人の置き場所と両立しません。</source>
        <translation>%1 at %2 does not agree with where the others stand.</translation>
    </message>
    <message>
        <source>%1 の印は違います。そこには %2 がいます。</source>
        <translation>The mark at %1 is wrong: %2 stands there.</translation>
    </message>
    <message>
        <source>%1 の置き場所を見てください（%2）。</source>
        <translation>Look at where %1 can stand (%2).</translation>
    </message>
    <message>
        <source>%1 を見てください（%2）。</source>
        <translation>Look at %1 (%2).</translation>
    </message>
    <message>
        <source>印をつけますか？</source>
        <translation>Mark these cells?</translation>
    </message>
</context>
<context>
    <name>sorarito::Language</name>
    <message>
        <source>ja</source>
        <extracomment>The language of the translation as a language tag, &quot;en&quot;: never shown, it tells the windows to draw the texts in a face with Latin glyphs.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>sorarito::ResultsWindow</name>
    <message>
        <source>結果一覧</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>成績一覧</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ここです！</source>
        <extracomment>Shown in the new time&apos;s row until the player types a name.</extracomment>
        <translation>Here!</translation>
    </message>
    <message>
        <source>あなたの記録</source>
        <translation>Your Times</translation>
    </message>
    <message>
        <source>１</source>
        <extracomment>The first rank of the run&apos;s three best: a full-width digit.</extracomment>
        <translation> 1</translation>
    </message>
    <message>
        <source>今回の記録</source>
        <translation>This Time</translation>
    </message>
    <message>
        <source>%1番です。名前を入力して下さい。</source>
        <extracomment>%1 is the rank the new time entered, written with a space before it: &quot; 3&quot;.</extracomment>
        <translation>Rank%1! Please enter your name.</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>成績一覧の名前と時間を消去しますか？</source>
        <translation>Erase all names and times from the records?</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。</source>
        <translation>The records could not be saved.</translation>
    </message>
    <message>
        <source>記録の保存</source>
        <translation>Saving the Records</translation>
    </message>
    <message>
        <source>（この記録は、次に保存するときと、ゲームを終えるときに、もう一度保存します。）</source>
        <translation> (Your time is kept and will be saved again at the next save and when the game ends.)</translation>
    </message>
    <message>
        <source>各レベルの速い記録</source>
        <translation>The best times of each level</translation>
    </message>
    <message>
        <source>成績一覧の見出し</source>
        <translation>Heading of the best times</translation>
    </message>
    <message>
        <source>一覧のレベル</source>
        <translation>Level of the list</translation>
    </message>
    <message>
        <source>一覧の記録を消します</source>
        <translation>Clear the best times</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>この順位の名前</source>
        <translation>Name at this rank</translation>
    </message>
    <message>
        <source>この順位の時間</source>
        <translation>Time at this rank</translation>
    </message>
    <message>
        <source>区切りの線</source>
        <translation>Separating line</translation>
    </message>
    <message>
        <source>今回遊んだ間の記録の見出し</source>
        <translation>Heading of this session&apos;s times</translation>
    </message>
    <message>
        <source>今回遊んだ間の順位</source>
        <translation>Rank in this session</translation>
    </message>
    <message>
        <source>今回遊んだ間のこの順位の時間</source>
        <translation>Time at this rank in this session</translation>
    </message>
    <message>
        <source>今回の記録の見出し</source>
        <translation>Heading of the new time</translation>
    </message>
    <message>
        <source>今回解いた時間</source>
        <translation>The time of this solve</translation>
    </message>
    <message>
        <source>名前の入力の案内</source>
        <translation>What to enter</translation>
    </message>
    <message>
        <source>一覧に載せる名前を入力します</source>
        <translation>Enter your name for the list</translation>
    </message>
    <message>
        <source>一覧を閉じます</source>
        <translation>Close the list</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>今回の記録は %1です。</source>
        <translation>Your time: %1.</translation>
    </message>
    <message>
        <source>%1 位です！ 名前を入力してください。</source>
        <extracomment>Said by a screen reader; %1 is the rank in plain digits.</extracomment>
        <translation>Rank %1! Please type your name.</translation>
    </message>
</context>
<context>
    <name>sorarito::SpokenTime</name>
    <message numerus="yes">
        <source>%n 分</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 秒</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
