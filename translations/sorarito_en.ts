<?xml version="1.0" encoding="utf-8"?>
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
</TS>
