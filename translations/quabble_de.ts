<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quabble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Quabble&lt;/b&gt; version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A multiplayer soccer/billiards game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2015-2026 The Quabble developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: version %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 is a folder; it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A soccer/billiards game for two players at one keyboard or with game pads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the default choices and forget the kept ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabbleArenaDialog</name>
    <message>
        <source>Set up arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640x400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle, inward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle, outward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabbleControlsDialog</name>
    <message>
        <source>Set up controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accelerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabbleMainDialog</name>
    <message>
        <source>Quabble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Pause to play on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the window to play on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabbleMenuDialog</name>
    <message>
        <source>Quabble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;arena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabblePlayersDialog</name>
    <message>
        <source>Set up players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtQuabblePressKeyDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press any key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>first sketch: two discs push a ball across a black field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal posts, goal counters and bounces off the walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perfectly elastic collisions between players and balls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set-up dialogs for the arena and the controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys are chosen by pressing them; players can be named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second ball, two free obstacles and three levels of friction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start formations: line, circle inward and circle outward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full-screen arena; the game window centres itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>windows hand over to each other without modal loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one second of countdown before the balls start rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players dialog showing both sides; Escape closes every window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moved to Qt 6 and C++20, with a test for every window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMainDialog</name>
    <message>
        <source>Golden goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
