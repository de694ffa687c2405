<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quabble</source>
        <translation>Acerca de Quabble</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quabble&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Quabble&lt;/b&gt; versión %1</translation>
    </message>
    <message>
        <source>A multiplayer soccer/billiards game</source>
        <translation>Un juego de fútbol y billar para varios jugadores</translation>
    </message>
    <message>
        <source>Copyright (C) 2015-2026 The Quabble developers</source>
        <translation>Copyright (C) 2015-2026 Los desarrolladores de Quabble</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior</translation>
    </message>
    <message>
        <source>%1: version %2: %3</source>
        <translation>%1: versión %2: %3</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 is a folder; it is left as it is</source>
        <translation>%1 es una carpeta; se deja como está</translation>
    </message>
    <message>
        <source>cannot remove %1 (%2)</source>
        <translation>no se puede eliminar %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the default is used</source>
        <translation>%1: %2: %3; se usa el valor predeterminado</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 no es uno de %2</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>un nombre de más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a key a player can have</source>
        <translation>%1 no es una tecla que pueda tener un jugador</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>not a text value</source>
        <translation>no es un valor de texto</translation>
    </message>
    <message>
        <source>a list where one value belongs</source>
        <translation>una lista donde va un solo valor</translation>
    </message>
    <message>
        <source>the same key as %1</source>
        <translation>la misma tecla que %1</translation>
    </message>
    <message>
        <source>every choice takes its default</source>
        <translation>cada opción toma su valor predeterminado</translation>
    </message>
    <message>
        <source>%1: a folder, not a file; %2</source>
        <translation>%1: una carpeta, no un archivo; %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, not read; %3</source>
        <translation>%1: más de %2 bytes, no se ha leído; %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); %3</source>
        <translation>%1: no se puede leer (%2); %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n damaged line(s) passed over</source>
        <translation>
            <numerusform>%1: %n línea dañada omitida</numerusform>
            <numerusform>%1: %n líneas dañadas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot write in %1 (%2)</source>
        <translation>no se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>cannot read back %1 (%2)</source>
        <translation>no se puede volver a leer %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the entry is left out</source>
        <translation>%1: %2: %3; se omite la entrada</translation>
    </message>
    <message>
        <source>%1 is listed before</source>
        <translation>%1 ya figura más arriba</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A soccer/billiards game for two players at one keyboard or with game pads.</source>
        <translation>Un juego de fútbol y billar para dos jugadores en un mismo teclado o con mandos.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Start from the default choices and forget the kept ones.</source>
        <translation>Empezar con las opciones predeterminadas y olvidar las guardadas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Pruebe «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Play the replay in FILE.</source>
        <translation>Reproducir la repetición de ARCHIVO.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>GoalCue</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Own goal by %1</source>
        <translation>Gol en propia meta de %1</translation>
    </message>
    <message>
        <source>Goal! %1</source>
        <translation>¡Gol! %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
</context>
<context>
    <name>MatchResult</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>Gana %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Tiempo jugado %1</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Goles</translation>
    </message>
    <message>
        <source>Own goals</source>
        <translation>Goles en propia meta</translation>
    </message>
    <message>
        <source>Shots on goal</source>
        <translation>Tiros a puerta</translation>
    </message>
    <message>
        <source>Possession</source>
        <translation>Posesión</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>QtQuabbleArenaDialog</name>
    <message>
        <source>Set up arena</source>
        <translation>Configurar la arena</translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Pelotas</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>Start formation</source>
        <translation>Formación inicial</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Rozamiento</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>640x400</source>
        <translation>640x400</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Circle, inward</source>
        <translation>Círculo, hacia dentro</translation>
    </message>
    <message>
        <source>Circle, outward</source>
        <translation>Círculo, hacia fuera</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Sin fin</translation>
    </message>
    <message>
        <source>First to 3</source>
        <translation>A 3 goles</translation>
    </message>
    <message>
        <source>First to 5</source>
        <translation>A 5 goles</translation>
    </message>
    <message>
        <source>First to 10</source>
        <translation>A 10 goles</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partido</translation>
    </message>
</context>
<context>
    <name>QtQuabbleControlsDialog</name>
    <message>
        <source>Set up controls</source>
        <translation>Configurar los controles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Accelerate</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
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
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press Pause to play on</source>
        <translation>Pulse Pausa para seguir</translation>
    </message>
    <message>
        <source>Click the window to play on</source>
        <translation>Haga clic en la ventana para seguir</translation>
    </message>
    <message>
        <source>Press P or Pause to play on</source>
        <translation>Pulse P o Pausa para seguir</translation>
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
        <translation>Configurar &amp;controles</translation>
    </message>
    <message>
        <source>Set &amp;players</source>
        <translation>Configurar &amp;jugadores</translation>
    </message>
    <message>
        <source>Set &amp;arena</source>
        <translation>Configurar &amp;arena</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Empezar partida</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Replays</source>
        <translation>&amp;Repeticiones</translation>
    </message>
    <message>
        <source>Play &amp;online</source>
        <translation>Jugar en &amp;línea</translation>
    </message>
</context>
<context>
    <name>QtQuabbleOnlineDialog</name>
    <message>
        <source>Play online</source>
        <translation>Jugar en línea</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Anfitrión</translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation>&amp;Puerto UDP:</translation>
    </message>
    <message>
        <source>&amp;Wait for a friend</source>
        <translation>&amp;Esperar a un amigo</translation>
    </message>
    <message>
        <source>You play red and set the arena and the match&apos;s length (Set arena). Your friend needs one of your addresses, the port and the join code shown here once you wait.</source>
        <translation>Usted juega con el rojo y elige la arena y la duración del partido (Configurar arena). Su amigo necesita una de sus direcciones, el puerto y el código de acceso que aparecen aquí cuando espere.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Puer&amp;to:</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>&amp;Código de acceso:</translation>
    </message>
    <message>
        <source>7KQ2-M9XD</source>
        <translation>7KQ2-M9XD</translation>
    </message>
    <message>
        <source>Join the &amp;match</source>
        <translation>Unirse al pa&amp;rtido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>QtQuabblePlayersDialog</name>
    <message>
        <source>Set up players</source>
        <translation>Configurar los jugadores</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
</context>
<context>
    <name>QtQuabblePressKeyDialog</name>
    <message>
        <source>Choose a key</source>
        <translation>Elegir una tecla</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pulse una tecla</translation>
    </message>
</context>
<context>
    <name>QtQuabbleReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>RecentHosts</name>
    <message>
        <source>not an address and a port</source>
        <translation>no es una dirección con un puerto</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>sin dirección</translation>
    </message>
    <message>
        <source>an address longer than %1 characters</source>
        <translation>una dirección de más de %1 caracteres</translation>
    </message>
    <message>
        <source>an address with spaces or control characters</source>
        <translation>una dirección con espacios o caracteres de control</translation>
    </message>
    <message>
        <source>a port that is not 1 to 65535</source>
        <translation>un puerto fuera de 1 a 65535</translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>first sketch: two discs push a ball across a black field</source>
        <translation>primer boceto: dos discos empujan una pelota por un campo negro</translation>
    </message>
    <message>
        <source>goal posts, goal counters and bounces off the walls</source>
        <translation>postes de portería, marcadores de goles y rebotes en las paredes</translation>
    </message>
    <message>
        <source>perfectly elastic collisions between players and balls</source>
        <translation>choques perfectamente elásticos entre jugadores y pelotas</translation>
    </message>
    <message>
        <source>set-up dialogs for the arena and the controls</source>
        <translation>diálogos de configuración de la arena y los controles</translation>
    </message>
    <message>
        <source>keys are chosen by pressing them; players can be named</source>
        <translation>las teclas se eligen pulsándolas; los jugadores pueden tener nombre</translation>
    </message>
    <message>
        <source>a second ball, two free obstacles and three levels of friction</source>
        <translation>una segunda pelota, dos obstáculos libres y tres niveles de rozamiento</translation>
    </message>
    <message>
        <source>start formations: line, circle inward and circle outward</source>
        <translation>formaciones iniciales: línea, círculo hacia dentro y círculo hacia fuera</translation>
    </message>
    <message>
        <source>full-screen arena; the game window centres itself</source>
        <translation>arena a pantalla completa; la ventana del juego se centra sola</translation>
    </message>
    <message>
        <source>windows hand over to each other without modal loops</source>
        <translation>las ventanas se ceden el paso sin bucles modales</translation>
    </message>
    <message>
        <source>one second of countdown before the balls start rolling</source>
        <translation>un segundo de cuenta atrás antes de que las pelotas echen a rodar</translation>
    </message>
    <message>
        <source>players dialog showing both sides; Escape closes every window</source>
        <translation>diálogo de jugadores con ambos lados; Escape cierra todas las ventanas</translation>
    </message>
    <message>
        <source>moved to Qt 6 and C++20, with a test for every window</source>
        <translation>migrado a Qt 6 y C++20, con una prueba para cada ventana</translation>
    </message>
    <message>
        <source>matches with an end, kept choices, three languages, a Windows installer</source>
        <translation>partidos con final, opciones guardadas, tres idiomas, un instalador para Windows</translation>
    </message>
</context>
<context>
    <name>RunQuabble</name>
    <message>
        <source>the choices are not kept: %1</source>
        <translation>las opciones no se guardan: %1</translation>
    </message>
</context>
<context>
    <name>SavedReplay</name>
    <message>
        <source>%1 %2 against %3</source>
        <translation>%1 %2 contra %3</translation>
    </message>
    <message>
        <source>Replay saved as &quot;%1&quot;.</source>
        <translation>Repetición guardada como «%1».</translation>
    </message>
    <message>
        <source>The replay was not saved: %1</source>
        <translation>La repetición no se guardó: %1</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtControlsDialog</name>
    <message>
        <source>push</source>
        <translation>empujar</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>girar</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMainDialog</name>
    <message>
        <source>Golden goal</source>
        <translation>Gol de oro</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>La repetición no se guardó: %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar la repetición</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMenuDialog</name>
    <message>
        <source>The red player, player 1</source>
        <translation>El jugador rojo, jugador 1</translation>
    </message>
    <message>
        <source>The blue player, player 2</source>
        <translation>El jugador azul, jugador 2</translation>
    </message>
    <message>
        <source>Quabble</source>
        <translation>Quabble</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>The computer plays red, at level %1</source>
        <translation>El ordenador juega con el rojo, nivel %1</translation>
    </message>
    <message>
        <source>The computer plays blue, at level %1</source>
        <translation>El ordenador juega con el azul, nivel %1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>A person plays red</source>
        <translation>Una persona juega con el rojo</translation>
    </message>
    <message>
        <source>A person plays blue</source>
        <translation>Una persona juega con el azul</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineDialog</name>
    <message>
        <source>Cannot listen on UDP port %1: %2</source>
        <translation>No se puede escuchar en el puerto UDP %1: %2</translation>
    </message>
    <message>
        <source>This computer has no network address other than its own loopback.</source>
        <translation>Este ordenador no tiene otra dirección de red que su propio bucle local.</translation>
    </message>
    <message>
        <source>Your addresses: %1</source>
        <translation>Sus direcciones: %1</translation>
    </message>
    <message>
        <source>%1
Port: %2
Join code: %3

Over the Internet, forward UDP port %2 on your router to this computer and give your friend your public address.</source>
        <translation>%1
Puerto: %2
Código de acceso: %3

Por Internet, redirija el puerto UDP %2 de su router a este ordenador y dé a su amigo su dirección pública.</translation>
    </message>
    <message>
        <source>Waiting for a friend to join…</source>
        <translation>Esperando a un amigo…</translation>
    </message>
    <message>
        <source>The join code is eight letters and digits, such as 7KQ2-M9XD: ask the host for theirs.</source>
        <translation>El código de acceso tiene ocho letras y cifras, como 7KQ2-M9XD: pídaselo al anfitrión.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address or name.</source>
        <translation>Escriba la dirección o el nombre del anfitrión.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Buscando %1…</translation>
    </message>
    <message>
        <source>Cannot find the host %1: %2</source>
        <translation>No se encuentra el anfitrión %1: %2</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket: %1</source>
        <translation>No se puede abrir un socket UDP: %1</translation>
    </message>
    <message>
        <source>Asking %1 to play…</source>
        <translation>Invitando a %1 a jugar…</translation>
    </message>
    <message>
        <source>theirs: protocol %1, model %2; ours: protocol %3, model %4</source>
        <translation>el suyo: protocolo %1, modelo %2; el nuestro: protocolo %3, modelo %4</translation>
    </message>
    <message>
        <source>The other game is another version of Quabble (%1): both players need the same version.</source>
        <translation>El otro juego es otra versión de Quabble (%1): ambos jugadores necesitan la misma versión.</translation>
    </message>
    <message>
        <source>The two games built different matches from the host&apos;s arena: both players need the same version of Quabble.</source>
        <translation>Los dos juegos crearon partidos distintos a partir de la arena del anfitrión: ambos jugadores necesitan la misma versión de Quabble.</translation>
    </message>
    <message>
        <source>The host is already playing someone else.</source>
        <translation>El anfitrión ya está jugando con otra persona.</translation>
    </message>
    <message>
        <source>No answer from %1 after 5 s: is the host waiting, the UDP port forwarded on their router and the join code right?</source>
        <translation>Sin respuesta de %1 tras 5 s: ¿espera el anfitrión, está redirigido el puerto UDP en su router y es correcto el código de acceso?</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineMatchDialog</name>
    <message>
        <source>Quabble online: %1 against %2</source>
        <translation>Quabble en línea: %1 contra %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Paused
P: play on (either side)</source>
        <translation>En pausa
P: seguir (cualquier lado)</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Esperando a %1…</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 abandonó el partido</translation>
    </message>
    <message>
        <source>The two games differ at frame %1</source>
        <translation>Los dos juegos difieren en el fotograma %1</translation>
    </message>
    <message>
        <source>Online with %1, round trip %2 ms</source>
        <translation>En línea con %1, ida y vuelta %2 ms</translation>
    </message>
    <message>
        <source> - a poor link</source>
        <translation> – conexión débil</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>La repetición no se guardó: %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Guardar la repetición</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPlayersDialog</name>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>The computer plays red; click for a person</source>
        <translation>El ordenador juega con el rojo; haga clic para una persona</translation>
    </message>
    <message>
        <source>The computer plays blue; click for a person</source>
        <translation>El ordenador juega con el azul; haga clic para una persona</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>A person plays red; click for the computer</source>
        <translation>Una persona juega con el rojo; haga clic para el ordenador</translation>
    </message>
    <message>
        <source>A person plays blue; click for the computer</source>
        <translation>Una persona juega con el azul; haga clic para el ordenador</translation>
    </message>
    <message>
        <source>How well the computer plays: %1; click for the next level</source>
        <translation>Lo bien que juega el ordenador: %1; haga clic para el siguiente nivel</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPressKeyDialog</name>
    <message>
        <source>Press the key for %1&apos;s %2</source>
        <extracomment>%1 is a player&apos;s name, %2 an action such as &quot;push&quot;.</extracomment>
        <translation>Pulse la tecla para %2 (%1)</translation>
    </message>
    <message>
        <source>Key for %1&apos;s %2</source>
        <translation>Tecla para %2 (%1)</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplayDialog</name>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>This replay is damaged: it does not play to its recorded end.</source>
        <translation>Esta repetición está dañada: no llega a su final grabado.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Replay: %1 against %2   %3 / %4   %5</source>
        <translation>Repetición: %1 contra %2   %3 / %4   %5</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplaysDialog</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>No replays yet: play a match first.</source>
        <translation>Aún no hay repeticiones: juegue antes un partido.</translation>
    </message>
</context>
</TS>
