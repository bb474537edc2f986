<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>sorarito::GameWindow</name>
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
        <translation>Results</translation>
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
        <translation>The light-blue 8 × 8 grid hides five persons, A to E, and some double-sided mirrors. Each purple cell shows who is seen first from it: mirrors turn the line of sight, a person blocks it, and a blank purple cell sees nobody. Find A to E. (Mirrors: Easy 3, Medium 8, Hard 13.)</translation>
    </message>
    <message>
        <source>　「開始」をクリックすると，ゲームが始まります。ＡからＥを置いていきます。ＡからＥは，右のボタンで切り替えます。ＡからＥ全て置いたら「評価」をクリックします。正解か間違いかが表示されます。正解のときは次に成績「一覧｣が表示され，いい成績だと名前が入力できます。「作成」をクリックすると問題が作れます。ＡからＥと両面鏡を置きます。級は鏡の枚数で決められます。なお，メニューでも操作ができます。</source>
        <translation>Click “Start” to begin, then place A to E, choosing each with the buttons on the right. When all five stand, click “Check” to learn whether you are right. A right answer brings up the best times, where a good time earns a place for your name. Click “Make” to compose a puzzle: place A to E and the mirrors; the number of mirrors sets the level. The menus do all this too.</translation>
    </message>
    <message>
        <source>　評価の仕方は，紫色のところからのぞいて見える見え方が，問題と同じなら正解になり，違っていたら違っている場所の個数が表示されます。だから，１ヶ所置き場所が違っていても，４ヶ所の間違いとなる場合があるのです。</source>
        <translation>“Check” looks in from every purple cell: when each sees what the puzzle shows, the answer is right; otherwise you are told how many purple cells differ. So one person in the wrong place can count as four mistakes.</translation>
    </message>
    <message>
        <source>　操作方法・・・ＡからＥは，左クリックで置き，移動したいときは，移動したいところで左クリックする。ＡからＥの切り替えは，右のボタンで。　　鏡は，左クリックで表示，右クリックで消去。鏡の向きの切り替えは右下のボタンで。</source>
        <translation>Mouse: a left click places the chosen person, and moves it when it is already placed. Choose A to E with the buttons on the right. Mirrors: left click places, right click removes; choose the direction at the bottom right.</translation>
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
</context>
</TS>