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
        <source>Simplify</source>
        <translation>簡略化する</translation>
    </message>
    <message>
        <source>Saved %1 HTM</source>
        <translation>%1 手減 (HTM)</translation>
    </message>
    <message>
        <source>Saved %1 ETM</source>
        <translation>%1 手減 (ETM)</translation>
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
    <message>
        <source>Stopped: the sequence changed</source>
        <translation>止めました: 手順が変わりました</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>A case of %1 with no name</source>
        <translation>名前のない %1 のケース</translation>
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
    <message>
        <source>Find algorithms…</source>
        <translation>手順を探す…</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>&apos;)&apos; without a matching &apos;(&apos;</source>
        <translation>対応する &apos;(&apos; のない &apos;)&apos;</translation>
    </message>
    <message>
        <source>&apos;]&apos; without a matching &apos;[&apos;</source>
        <translation>対応する &apos;[&apos; のない &apos;]&apos;</translation>
    </message>
    <message>
        <source>a second &apos;,&apos; or &apos;:&apos;</source>
        <translation>2 つ目の &apos;,&apos; または &apos;:&apos;</translation>
    </message>
    <message>
        <source>nothing before &apos;,&apos;</source>
        <translation>&apos;,&apos; の前に何もありません</translation>
    </message>
    <message>
        <source>nothing after &apos;,&apos;</source>
        <translation>&apos;,&apos; の後に何もありません</translation>
    </message>
    <message>
        <source>nothing before &apos;:&apos;</source>
        <translation>&apos;:&apos; の前に何もありません</translation>
    </message>
    <message>
        <source>nothing after &apos;:&apos;</source>
        <translation>&apos;:&apos; の後に何もありません</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;:&apos; in the bracket opened at column %1</source>
        <translation>%1 文字目で開いた角括弧に &apos;,&apos; か &apos;:&apos; が必要です</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;:&apos; in the bracket opened at column %1, found %2</source>
        <translation>%1 文字目で開いた角括弧に &apos;,&apos; か &apos;:&apos; が必要ですが、%2 がありました</translation>
    </message>
    <message>
        <source>expected &apos;)&apos; to close the group opened at column %1</source>
        <translation>%1 文字目で開いた丸括弧を閉じる &apos;)&apos; が必要です</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; to close the bracket opened at column %1</source>
        <translation>%1 文字目で開いた角括弧を閉じる &apos;]&apos; が必要です</translation>
    </message>
    <message>
        <source>a turn count or prime must follow a move or a closing bracket directly</source>
        <translation>回数とプライムは回転記号か閉じ括弧の直後に書きます</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a layer number goes before a face letter (R L U D F B), not a rotation</source>
        <translation>&apos;%1&apos;: 層の番号は面の文字 (R L U D F B) の前に書きます。持ち替えには付けません</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a layer number goes before a face letter (R L U D F B), not a slice or lowercase move</source>
        <translation>&apos;%1&apos;: 層の番号は面の文字 (R L U D F B) の前に書きます。スライスや小文字の回転には付けません</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a 3×3×3 has 3 layers</source>
        <translation>&apos;%1&apos;: 3×3×3 の層は 3 つです</translation>
    </message>
    <message>
        <source>&apos;%1v&apos;: a layer number on a rotation</source>
        <translation>&apos;%1v&apos;: 持ち替えに層の番号が付いています</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a range of layers is written from the lower number, with &apos;w&apos;, as 2-3Rw</source>
        <translation>&apos;%1&apos;: 層の範囲は小さい番号から &apos;w&apos; を付けて 2-3Rw のように書きます</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>予期しない %1</translation>
    </message>
    <message>
        <source>a turn count above %1</source>
        <translation>%1 を超える回数</translation>
    </message>
    <message>
        <source>a second prime</source>
        <translation>2 つ目のプライム</translation>
    </message>
    <message>
        <source>brackets nested deeper than %1 levels</source>
        <translation>括弧の入れ子が %1 段を超えています</translation>
    </message>
</context>
<context>
    <name>AlgorithmFinder</name>
    <message>
        <source>Find algorithms</source>
        <translation>手順を探す</translation>
    </message>
    <message>
        <source>All faces</source>
        <translation>すべての面</translation>
    </message>
    <message>
        <source>&amp;Moves:</source>
        <translation>使う動き(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;How many:</source>
        <translation>件数(&amp;H):</translation>
    </message>
    <message>
        <source>Algorithms found</source>
        <translation>見つかった手順</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>探索中…</translation>
    </message>
    <message>
        <source>%1   (%2 HTM)</source>
        <translation>%1   (%2 HTM)</translation>
    </message>
    <message>
        <source>Searching: length %1 HTM, %2 found</source>
        <translation>探索中: 長さ %1 HTM、%2 件見つかりました</translation>
    </message>
    <message>
        <source>Nothing found within %1 HTM</source>
        <translation>%1 HTM 以内の手順は見つかりませんでした</translation>
    </message>
    <message>
        <source>Found %1</source>
        <translation>%1 件見つかりました</translation>
    </message>
    <message>
        <source>Out of memory: the search stopped</source>
        <translation>メモリが足りません: 探索を止めました</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>止めました</translation>
    </message>
</context>
</TS>
