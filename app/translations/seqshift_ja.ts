<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TForm1</name>
    <message>
        <source>Full cube notation</source>
        <translation>完全なキューブ記法で読む</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡映</translation>
    </message>
    <message>
        <source>No mirror</source>
        <translation>鏡映なし</translation>
    </message>
    <message>
        <source>Mirror across M</source>
        <translation>M 面で鏡映（左右反転）</translation>
    </message>
    <message>
        <source>Mirror across S</source>
        <translation>S 面で鏡映（前後反転）</translation>
    </message>
    <message>
        <source>column %1: %2; listed as plain text</source>
        <translation>%1 文字目: %2。通常の読み方で表示しています</translation>
    </message>
    <message>
        <source>Show cases</source>
        <translation>ケースの図を表示</translation>
    </message>
    <message>
        <source>Not notation: column %1: %2</source>
        <translation>記法ではありません: %1 文字目: %2</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>段階</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>No cases: column %1: %2</source>
        <translation>図はありません: %1 文字目: %2</translation>
    </message>
    <message>
        <source>then %1</source>
        <translation>そのあと %1</translation>
    </message>
    <message>
        <source>Not the case seen from this side: rotations and wide moves are read as plain letters; &quot;Full cube notation&quot; reads them</source>
        <translation>この向きから見た状態ではありません: 持ち替えと 2 層回しはただの文字として読まれます。「完全なキューブ記法で読む」で読めます</translation>
    </message>
</context>
<context>
    <name>CaseWindow</name>
    <message>
        <source>Cases</source>
        <translation>ケースの図</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>PNG で保存…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>SVG で保存…</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>PNG で保存</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>SVG で保存</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>図がありません</translation>
    </message>
    <message>
        <source>as-is</source>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>Case after the inverse of: %1</source>
        <translation>%1 の逆手順を施した状態</translation>
    </message>
</context>
</TS>
