<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quabble</source>
        <translation>Über Quabble</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quabble&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Quabble&lt;/b&gt; Version %1</translation>
    </message>
    <message>
        <source>A multiplayer soccer/billiards game</source>
        <translation>Ein Fußball-Billard-Spiel für mehrere Spieler</translation>
    </message>
    <message>
        <source>Copyright (C) 2015-2026 The Quabble developers</source>
        <translation>Copyright (C) 2015-2026 Die Quabble-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>%1: version %2: %3</source>
        <translation>%1: Version %2: %3</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 is a folder; it is left as it is</source>
        <translation>%1 ist ein Ordner; er bleibt, wie er ist</translation>
    </message>
    <message>
        <source>cannot remove %1 (%2)</source>
        <translation>%1 kann nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the default is used</source>
        <translation>%1: %2: %3; der Standardwert gilt</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>ein Name länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a key a player can have</source>
        <translation>%1 ist keine Taste, die ein Spieler haben kann</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>not a text value</source>
        <translation>kein Textwert</translation>
    </message>
    <message>
        <source>a list where one value belongs</source>
        <translation>eine Liste, wo ein einzelner Wert hingehört</translation>
    </message>
    <message>
        <source>the same key as %1</source>
        <translation>dieselbe Taste wie %1</translation>
    </message>
    <message>
        <source>every choice takes its default</source>
        <translation>jede Einstellung nimmt ihren Standardwert</translation>
    </message>
    <message>
        <source>%1: a folder, not a file; %2</source>
        <translation>%1: ein Ordner, keine Datei; %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, not read; %3</source>
        <translation>%1: größer als %2 Byte, nicht gelesen; %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); %3</source>
        <translation>%1: nicht lesbar (%2); %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n damaged line(s) passed over</source>
        <translation>
            <numerusform>%1: %n beschädigte Zeile übersprungen</numerusform>
            <numerusform>%1: %n beschädigte Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write in %1 (%2)</source>
        <translation>in %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot read back %1 (%2)</source>
        <translation>%1 kann nicht zurückgelesen werden (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the entry is left out</source>
        <translation>%1: %2: %3; der Eintrag wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 is listed before</source>
        <translation>%1 steht schon weiter oben</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A soccer/billiards game for two players at one keyboard or with game pads.</source>
        <translation>Ein Fußball-Billard-Spiel für zwei Spieler an einer Tastatur oder mit Gamepads.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Start from the default choices and forget the kept ones.</source>
        <translation>Mit den Standardeinstellungen beginnen und die gespeicherten vergessen.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>»%1 --help« zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument »%1«.</translation>
    </message>
    <message>
        <source>Play the replay in FILE.</source>
        <translation>Die Wiederholung in DATEI abspielen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>GoalCue</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Own goal by %1</source>
        <translation>Eigentor von %1</translation>
    </message>
    <message>
        <source>Goal! %1</source>
        <translation>Tor! %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
</context>
<context>
    <name>MatchResult</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gewinnt</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Spielzeit %1</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Own goals</source>
        <translation>Eigentore</translation>
    </message>
    <message>
        <source>Shots on goal</source>
        <translation>Torschüsse</translation>
    </message>
    <message>
        <source>Possession</source>
        <translation>Ballbesitz</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>QtQuabbleArenaDialog</name>
    <message>
        <source>Set up arena</source>
        <translation>Arena einrichten</translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Bälle</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>Start formation</source>
        <translation>Startaufstellung</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>640x400</source>
        <translation>640x400</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Circle, inward</source>
        <translation>Kreis, nach innen</translation>
    </message>
    <message>
        <source>Circle, outward</source>
        <translation>Kreis, nach außen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>First to 3</source>
        <translation>Bis 3 Tore</translation>
    </message>
    <message>
        <source>First to 5</source>
        <translation>Bis 5 Tore</translation>
    </message>
    <message>
        <source>First to 10</source>
        <translation>Bis 10 Tore</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 Minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>QtQuabbleControlsDialog</name>
    <message>
        <source>Set up controls</source>
        <translation>Steuerung einrichten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Accelerate</source>
        <translation>Beschleunigen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>QtQuabbleMainDialog</name>
    <message>
        <source>Quabble</source>
        <translation>Quabble</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press Pause to play on</source>
        <translation>Pause drücken zum Weiterspielen</translation>
    </message>
    <message>
        <source>Click the window to play on</source>
        <translation>Ins Fenster klicken zum Weiterspielen</translation>
    </message>
    <message>
        <source>Press P or Pause to play on</source>
        <translation>P oder Pause drücken zum Weiterspielen</translation>
    </message>
</context>
<context>
    <name>QtQuabbleMenuDialog</name>
    <message>
        <source>Quabble</source>
        <translation>Quabble</translation>
    </message>
    <message>
        <source>Set &amp;controls</source>
        <translation>S&amp;teuerung einstellen</translation>
    </message>
    <message>
        <source>Set &amp;players</source>
        <translation>S&amp;pieler einstellen</translation>
    </message>
    <message>
        <source>Set &amp;arena</source>
        <translation>&amp;Arena einstellen</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Über Quabble</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Replays</source>
        <translation>&amp;Wiederholungen</translation>
    </message>
    <message>
        <source>Play &amp;online</source>
        <translation>&amp;Online spielen</translation>
    </message>
</context>
<context>
    <name>QtQuabbleOnlineDialog</name>
    <message>
        <source>Play online</source>
        <translation>Online spielen</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Gastgeber sein</translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation>UDP-&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Wait for a friend</source>
        <translation>Auf einen &amp;Freund warten</translation>
    </message>
    <message>
        <source>You play red and set the arena and the match&apos;s length (Set arena). Your friend needs one of your addresses, the port and the join code shown here once you wait.</source>
        <translation>Sie spielen Rot und wählen die Arena und die Spieldauer (Arena einstellen). Ihr Freund braucht eine Ihrer Adressen, den Port und den Beitrittscode, die hier stehen, sobald Sie warten.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>7KQ2-M9XD</source>
        <translation>7KQ2-M9XD</translation>
    </message>
    <message>
        <source>Join the &amp;match</source>
        <translation>Dem &amp;Spiel beitreten</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>QtQuabblePlayersDialog</name>
    <message>
        <source>Set up players</source>
        <translation>Spieler einrichten</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>QtQuabblePressKeyDialog</name>
    <message>
        <source>Choose a key</source>
        <translation>Taste wählen</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
</context>
<context>
    <name>QtQuabbleReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>RecentHosts</name>
    <message>
        <source>not an address and a port</source>
        <translation>keine Adresse mit Port</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>keine Adresse</translation>
    </message>
    <message>
        <source>an address longer than %1 characters</source>
        <translation>eine Adresse länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>an address with spaces or control characters</source>
        <translation>eine Adresse mit Leer- oder Steuerzeichen</translation>
    </message>
    <message>
        <source>a port that is not 1 to 65535</source>
        <translation>ein Port außerhalb von 1 bis 65535</translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>first sketch: two discs push a ball across a black field</source>
        <translation>erster Entwurf: zwei Scheiben schieben einen Ball über ein schwarzes Feld</translation>
    </message>
    <message>
        <source>goal posts, goal counters and bounces off the walls</source>
        <translation>Torpfosten, Torzähler und Abpraller an den Wänden</translation>
    </message>
    <message>
        <source>perfectly elastic collisions between players and balls</source>
        <translation>vollkommen elastische Stöße zwischen Spielern und Bällen</translation>
    </message>
    <message>
        <source>set-up dialogs for the arena and the controls</source>
        <translation>Einstellungsdialoge für die Arena und die Steuerung</translation>
    </message>
    <message>
        <source>keys are chosen by pressing them; players can be named</source>
        <translation>Tasten werden durch Drücken gewählt; Spieler können Namen bekommen</translation>
    </message>
    <message>
        <source>a second ball, two free obstacles and three levels of friction</source>
        <translation>ein zweiter Ball, zwei freie Hindernisse und drei Reibungsstufen</translation>
    </message>
    <message>
        <source>start formations: line, circle inward and circle outward</source>
        <translation>Startaufstellungen: Linie, Kreis nach innen und Kreis nach außen</translation>
    </message>
    <message>
        <source>full-screen arena; the game window centres itself</source>
        <translation>Arena im Vollbild; das Spielfenster zentriert sich selbst</translation>
    </message>
    <message>
        <source>windows hand over to each other without modal loops</source>
        <translation>Fenster lösen einander ab, ohne modale Schleifen</translation>
    </message>
    <message>
        <source>one second of countdown before the balls start rolling</source>
        <translation>eine Sekunde Countdown, bevor die Bälle losrollen</translation>
    </message>
    <message>
        <source>players dialog showing both sides; Escape closes every window</source>
        <translation>Spielerdialog mit beiden Seiten; Escape schließt jedes Fenster</translation>
    </message>
    <message>
        <source>moved to Qt 6 and C++20, with a test for every window</source>
        <translation>umgestellt auf Qt 6 und C++20, mit einem Test für jedes Fenster</translation>
    </message>
    <message>
        <source>matches with an end, kept choices, three languages, a Windows installer</source>
        <translation>Spiele mit Ende, gespeicherte Einstellungen, drei Sprachen, ein Windows-Installationsprogramm</translation>
    </message>
</context>
<context>
    <name>RunQuabble</name>
    <message>
        <source>the choices are not kept: %1</source>
        <translation>die Einstellungen werden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SavedReplay</name>
    <message>
        <source>%1 %2 against %3</source>
        <translation>%1 %2 gegen %3</translation>
    </message>
    <message>
        <source>Replay saved as &quot;%1&quot;.</source>
        <translation>Wiederholung als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The replay was not saved: %1</source>
        <translation>Die Wiederholung wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtControlsDialog</name>
    <message>
        <source>push</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMainDialog</name>
    <message>
        <source>Golden goal</source>
        <translation>Golden Goal</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>Die Wiederholung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMenuDialog</name>
    <message>
        <source>The red player, player 1</source>
        <translation>Der rote Spieler, Spieler 1</translation>
    </message>
    <message>
        <source>The blue player, player 2</source>
        <translation>Der blaue Spieler, Spieler 2</translation>
    </message>
    <message>
        <source>Quabble</source>
        <translation>Quabble</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The computer plays red, at level %1</source>
        <translation>Der Computer spielt Rot, Stufe %1</translation>
    </message>
    <message>
        <source>The computer plays blue, at level %1</source>
        <translation>Der Computer spielt Blau, Stufe %1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>A person plays red</source>
        <translation>Ein Mensch spielt Rot</translation>
    </message>
    <message>
        <source>A person plays blue</source>
        <translation>Ein Mensch spielt Blau</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineDialog</name>
    <message>
        <source>Cannot listen on UDP port %1: %2</source>
        <translation>UDP-Port %1 ist nicht nutzbar: %2</translation>
    </message>
    <message>
        <source>This computer has no network address other than its own loopback.</source>
        <translation>Dieser Computer hat keine Netzwerkadresse außer seiner eigenen Loopback-Adresse.</translation>
    </message>
    <message>
        <source>Your addresses: %1</source>
        <translation>Ihre Adressen: %1</translation>
    </message>
    <message>
        <source>%1
Port: %2
Join code: %3

Over the Internet, forward UDP port %2 on your router to this computer and give your friend your public address.</source>
        <translation>%1
Port: %2
Beitrittscode: %3

Über das Internet leiten Sie UDP-Port %2 in Ihrem Router an diesen Computer weiter und geben Ihrem Freund Ihre öffentliche Adresse.</translation>
    </message>
    <message>
        <source>Waiting for a friend to join…</source>
        <translation>Warten auf den Freund…</translation>
    </message>
    <message>
        <source>The join code is eight letters and digits, such as 7KQ2-M9XD: ask the host for theirs.</source>
        <translation>Der Beitrittscode hat acht Buchstaben und Ziffern, etwa 7KQ2-M9XD: fragen Sie den Gastgeber danach.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address or name.</source>
        <translation>Geben Sie die Adresse oder den Namen des Gastgebers ein.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Suche %1…</translation>
    </message>
    <message>
        <source>Cannot find the host %1: %2</source>
        <translation>Gastgeber %1 nicht gefunden: %2</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket: %1</source>
        <translation>UDP-Socket lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Asking %1 to play…</source>
        <translation>Frage %1 nach einem Spiel…</translation>
    </message>
    <message>
        <source>theirs: protocol %1, model %2; ours: protocol %3, model %4</source>
        <translation>dort: Protokoll %1, Modell %2; hier: Protokoll %3, Modell %4</translation>
    </message>
    <message>
        <source>The other game is another version of Quabble (%1): both players need the same version.</source>
        <translation>Das andere Spiel ist eine andere Version von Quabble (%1): Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The two games built different matches from the host&apos;s arena: both players need the same version of Quabble.</source>
        <translation>Die beiden Spiele haben aus der Arena des Gastgebers verschiedene Partien gebaut: Beide Spieler brauchen dieselbe Version von Quabble.</translation>
    </message>
    <message>
        <source>The host is already playing someone else.</source>
        <translation>Der Gastgeber spielt schon mit jemand anderem.</translation>
    </message>
    <message>
        <source>No answer from %1 after 5 s: is the host waiting, the UDP port forwarded on their router and the join code right?</source>
        <translation>Keine Antwort von %1 nach 5 s: Wartet der Gastgeber, ist der UDP-Port in seinem Router weitergeleitet und der Beitrittscode richtig?</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineMatchDialog</name>
    <message>
        <source>Quabble online: %1 against %2</source>
        <translation>Quabble online: %1 gegen %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Paused
P: play on (either side)</source>
        <translation>Pause
P: weiterspielen (jede Seite)</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Warten auf %1…</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>The two games differ at frame %1</source>
        <translation>Die beiden Spiele weichen bei Bild %1 voneinander ab</translation>
    </message>
    <message>
        <source>Online with %1, round trip %2 ms</source>
        <translation>Online mit %1, Umlaufzeit %2 ms</translation>
    </message>
    <message>
        <source> - a poor link</source>
        <translation> – schwache Verbindung</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>Die Wiederholung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Wiederholung speichern</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPlayersDialog</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>The computer plays red; click for a person</source>
        <translation>Der Computer spielt Rot; klicken für einen Menschen</translation>
    </message>
    <message>
        <source>The computer plays blue; click for a person</source>
        <translation>Der Computer spielt Blau; klicken für einen Menschen</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>A person plays red; click for the computer</source>
        <translation>Ein Mensch spielt Rot; klicken für den Computer</translation>
    </message>
    <message>
        <source>A person plays blue; click for the computer</source>
        <translation>Ein Mensch spielt Blau; klicken für den Computer</translation>
    </message>
    <message>
        <source>How well the computer plays: %1; click for the next level</source>
        <translation>Wie gut der Computer spielt: %1; klicken für die nächste Stufe</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPressKeyDialog</name>
    <message>
        <source>Press the key for %1&apos;s %2</source>
        <extracomment>%1 is a player&apos;s name, %2 an action such as &quot;push&quot;.</extracomment>
        <translation>Taste für „%2“ von %1 drücken</translation>
    </message>
    <message>
        <source>Key for %1&apos;s %2</source>
        <translation>Taste für „%2“ von %1</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplayDialog</name>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>This replay is damaged: it does not play to its recorded end.</source>
        <translation>Diese Wiederholung ist beschädigt: Sie läuft nicht bis zu ihrem aufgezeichneten Ende.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Replay: %1 against %2   %3 / %4   %5</source>
        <translation>Wiederholung: %1 gegen %2   %3 / %4   %5</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplaysDialog</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>No replays yet: play a match first.</source>
        <translation>Noch keine Wiederholungen: erst ein Spiel spielen.</translation>
    </message>
</context>
</TS>
