<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quabble</source>
        <translation>À propos de Quabble</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quabble&lt;/b&gt; version %1</source>
        <translation>&lt;b&gt;Quabble&lt;/b&gt; version %1</translation>
    </message>
    <message>
        <source>A multiplayer soccer/billiards game</source>
        <translation>Un jeu de football-billard à plusieurs</translation>
    </message>
    <message>
        <source>Copyright (C) 2015-2026 The Quabble developers</source>
        <translation>Copyright (C) 2015-2026 Les développeurs de Quabble</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Logiciel libre sous GNU GPL, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>%1: version %2: %3</source>
        <translation>%1 : version %2 : %3</translation>
    </message>
</context>
<context>
    <name>ChoicesFile</name>
    <message>
        <source>%1 is a folder; it is left as it is</source>
        <translation>%1 est un dossier ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot remove %1 (%2)</source>
        <translation>impossible de supprimer %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the default is used</source>
        <translation>%1 : %2 : %3 ; la valeur par défaut est prise</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>a name longer than %1 characters</source>
        <translation>un nom de plus de %1 caractères</translation>
    </message>
    <message>
        <source>%1 is not a key a player can have</source>
        <translation>%1 n&apos;est pas une touche qu&apos;un joueur peut avoir</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>not a text value</source>
        <translation>pas une valeur texte</translation>
    </message>
    <message>
        <source>a list where one value belongs</source>
        <translation>une liste là où une seule valeur est attendue</translation>
    </message>
    <message>
        <source>the same key as %1</source>
        <translation>la même touche que %1</translation>
    </message>
    <message>
        <source>every choice takes its default</source>
        <translation>chaque choix prend sa valeur par défaut</translation>
    </message>
    <message>
        <source>%1: a folder, not a file; %2</source>
        <translation>%1 : un dossier, pas un fichier ; %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, not read; %3</source>
        <translation>%1 : plus de %2 octets, non lu ; %3</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); %3</source>
        <translation>%1 : illisible (%2) ; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n damaged line(s) passed over</source>
        <translation>
            <numerusform>%1 : %n ligne abîmée ignorée</numerusform>
            <numerusform>%1 : %n lignes abîmées ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot write in %1 (%2)</source>
        <translation>impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>cannot read back %1 (%2)</source>
        <translation>impossible de relire %1 (%2)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>impossible d&apos;écrire %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2: %3; the entry is left out</source>
        <translation>%1 : %2 : %3 ; l&apos;entrée est écartée</translation>
    </message>
    <message>
        <source>%1 is listed before</source>
        <translation>%1 figure déjà plus haut</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A soccer/billiards game for two players at one keyboard or with game pads.</source>
        <translation>Un jeu de football-billard pour deux joueurs sur un même clavier ou avec des manettes.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Start from the default choices and forget the kept ones.</source>
        <translation>Repartir des choix par défaut et oublier ceux qui sont gardés.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez « %1 --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Play the replay in FILE.</source>
        <translation>Lire la rediffusion enregistrée dans FICHIER.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>GoalCue</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Own goal by %1</source>
        <translation>But contre son camp de %1</translation>
    </message>
    <message>
        <source>Goal! %1</source>
        <translation>But&#xa0;! %1</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
</context>
<context>
    <name>MatchResult</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 gagne</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>Time played %1</source>
        <translation>Temps de jeu %1</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Buts</translation>
    </message>
    <message>
        <source>Own goals</source>
        <translation>Buts contre son camp</translation>
    </message>
    <message>
        <source>Shots on goal</source>
        <translation>Tirs cadrés</translation>
    </message>
    <message>
        <source>Possession</source>
        <translation>Possession</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>QtQuabbleArenaDialog</name>
    <message>
        <source>Set up arena</source>
        <translation>Réglages de l&apos;arène</translation>
    </message>
    <message>
        <source>Screen size</source>
        <translation>Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Balles</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Start formation</source>
        <translation>Formation de départ</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Frottement</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>640x400</source>
        <translation>640x400</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Circle, inward</source>
        <translation>Cercle, vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>Circle, outward</source>
        <translation>Cercle, vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Endless</source>
        <translation>Sans fin</translation>
    </message>
    <message>
        <source>First to 3</source>
        <translation>En 3 buts</translation>
    </message>
    <message>
        <source>First to 5</source>
        <translation>En 5 buts</translation>
    </message>
    <message>
        <source>First to 10</source>
        <translation>En 10 buts</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>QtQuabbleControlsDialog</name>
    <message>
        <source>Set up controls</source>
        <translation>Réglages des commandes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Accelerate</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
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
        <translation>Appuyez sur Pause pour reprendre</translation>
    </message>
    <message>
        <source>Click the window to play on</source>
        <translation>Cliquez dans la fenêtre pour reprendre</translation>
    </message>
    <message>
        <source>Press P or Pause to play on</source>
        <translation>Appuyez sur P ou Pause pour reprendre</translation>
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
        <translation>Régler les &amp;commandes</translation>
    </message>
    <message>
        <source>Set &amp;players</source>
        <translation>Régler les &amp;joueurs</translation>
    </message>
    <message>
        <source>Set &amp;arena</source>
        <translation>Régler l&apos;&amp;arène</translation>
    </message>
    <message>
        <source>&amp;Start game</source>
        <translation>&amp;Lancer la partie</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Replays</source>
        <translation>&amp;Rediffusions</translation>
    </message>
    <message>
        <source>Play &amp;online</source>
        <translation>J&amp;ouer en ligne</translation>
    </message>
</context>
<context>
    <name>QtQuabbleOnlineDialog</name>
    <message>
        <source>Play online</source>
        <translation>Jouer en ligne</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation>&amp;Port UDP :</translation>
    </message>
    <message>
        <source>&amp;Wait for a friend</source>
        <translation>&amp;Attendre un ami</translation>
    </message>
    <message>
        <source>You play red and set the arena and the match&apos;s length (Set arena). Your friend needs one of your addresses, the port and the join code shown here once you wait.</source>
        <translation>Vous jouez les rouges et choisissez l&apos;arène et la durée de la partie (Régler l&apos;arène). Votre ami a besoin d&apos;une de vos adresses, du port et du code d&apos;accès affichés ici dès que vous attendez.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Re&amp;joindre</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>&amp;Code d&apos;accès :</translation>
    </message>
    <message>
        <source>7KQ2-M9XD</source>
        <translation>7KQ2-M9XD</translation>
    </message>
    <message>
        <source>Join the &amp;match</source>
        <translation>Rejoindre la par&amp;tie</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>QtQuabblePlayersDialog</name>
    <message>
        <source>Set up players</source>
        <translation>Réglages des joueurs</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>QtQuabblePressKeyDialog</name>
    <message>
        <source>Choose a key</source>
        <translation>Choisir une touche</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
</context>
<context>
    <name>QtQuabbleReplaysDialog</name>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>RecentHosts</name>
    <message>
        <source>not an address and a port</source>
        <translation>pas une adresse suivie d&apos;un port</translation>
    </message>
    <message>
        <source>no address</source>
        <translation>aucune adresse</translation>
    </message>
    <message>
        <source>an address longer than %1 characters</source>
        <translation>une adresse de plus de %1 caractères</translation>
    </message>
    <message>
        <source>an address with spaces or control characters</source>
        <translation>une adresse avec des espaces ou des caractères de contrôle</translation>
    </message>
    <message>
        <source>a port that is not 1 to 65535</source>
        <translation>un port hors de 1 à 65535</translation>
    </message>
</context>
<context>
    <name>Releases</name>
    <message>
        <source>first sketch: two discs push a ball across a black field</source>
        <translation>première ébauche : deux disques poussent une balle sur un terrain noir</translation>
    </message>
    <message>
        <source>goal posts, goal counters and bounces off the walls</source>
        <translation>poteaux de but, compteurs de buts et rebonds sur les murs</translation>
    </message>
    <message>
        <source>perfectly elastic collisions between players and balls</source>
        <translation>collisions parfaitement élastiques entre joueurs et balles</translation>
    </message>
    <message>
        <source>set-up dialogs for the arena and the controls</source>
        <translation>fenêtres de réglage de l&apos;arène et des commandes</translation>
    </message>
    <message>
        <source>keys are chosen by pressing them; players can be named</source>
        <translation>les touches se choisissent en les pressant ; les joueurs peuvent avoir un nom</translation>
    </message>
    <message>
        <source>a second ball, two free obstacles and three levels of friction</source>
        <translation>une deuxième balle, deux obstacles libres et trois niveaux de frottement</translation>
    </message>
    <message>
        <source>start formations: line, circle inward and circle outward</source>
        <translation>formations de départ : ligne, cercle vers l&apos;intérieur et cercle vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>full-screen arena; the game window centres itself</source>
        <translation>arène en plein écran ; la fenêtre de jeu se centre d&apos;elle-même</translation>
    </message>
    <message>
        <source>windows hand over to each other without modal loops</source>
        <translation>les fenêtres se passent la main sans boucles modales</translation>
    </message>
    <message>
        <source>one second of countdown before the balls start rolling</source>
        <translation>une seconde de compte à rebours avant que les balles ne roulent</translation>
    </message>
    <message>
        <source>players dialog showing both sides; Escape closes every window</source>
        <translation>fenêtre des joueurs montrant les deux camps ; Échap ferme toutes les fenêtres</translation>
    </message>
    <message>
        <source>moved to Qt 6 and C++20, with a test for every window</source>
        <translation>passage à Qt 6 et C++20, avec un test pour chaque fenêtre</translation>
    </message>
    <message>
        <source>matches with an end, kept choices, three languages, a Windows installer</source>
        <translation>des parties avec une fin, des choix gardés, trois langues, un installateur pour Windows</translation>
    </message>
</context>
<context>
    <name>RunQuabble</name>
    <message>
        <source>the choices are not kept: %1</source>
        <translation>les choix ne sont pas gardés : %1</translation>
    </message>
</context>
<context>
    <name>SavedReplay</name>
    <message>
        <source>%1 %2 against %3</source>
        <translation>%1 %2 contre %3</translation>
    </message>
    <message>
        <source>Replay saved as &quot;%1&quot;.</source>
        <translation>Rediffusion gardée sous « %1 ».</translation>
    </message>
    <message>
        <source>The replay was not saved: %1</source>
        <translation>La rediffusion n&apos;a pas été gardée : %1</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtControlsDialog</name>
    <message>
        <source>push</source>
        <translation>pousser</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tourner</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMainDialog</name>
    <message>
        <source>Golden goal</source>
        <translation>But en or</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>La rediffusion n&apos;a pas été gardée : %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Garder la rediffusion</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtMenuDialog</name>
    <message>
        <source>The red player, player 1</source>
        <translation>Le joueur rouge, joueur 1</translation>
    </message>
    <message>
        <source>The blue player, player 2</source>
        <translation>Le joueur bleu, joueur 2</translation>
    </message>
    <message>
        <source>Quabble</source>
        <translation>Quabble</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>The computer plays red, at level %1</source>
        <translation>L&apos;ordinateur joue les rouges, niveau %1</translation>
    </message>
    <message>
        <source>The computer plays blue, at level %1</source>
        <translation>L&apos;ordinateur joue les bleus, niveau %1</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>A person plays red</source>
        <translation>Une personne joue les rouges</translation>
    </message>
    <message>
        <source>A person plays blue</source>
        <translation>Une personne joue les bleus</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineDialog</name>
    <message>
        <source>Cannot listen on UDP port %1: %2</source>
        <translation>Impossible d&apos;écouter sur le port UDP %1 : %2</translation>
    </message>
    <message>
        <source>This computer has no network address other than its own loopback.</source>
        <translation>Cet ordinateur n&apos;a pas d&apos;autre adresse réseau que sa propre boucle locale.</translation>
    </message>
    <message>
        <source>Your addresses: %1</source>
        <translation>Vos adresses : %1</translation>
    </message>
    <message>
        <source>%1
Port: %2
Join code: %3

Over the Internet, forward UDP port %2 on your router to this computer and give your friend your public address.</source>
        <translation>%1
Port : %2
Code d&apos;accès : %3

Par Internet, redirigez le port UDP %2 de votre routeur vers cet ordinateur et donnez à votre ami votre adresse publique.</translation>
    </message>
    <message>
        <source>Waiting for a friend to join…</source>
        <translation>En attente d&apos;un ami…</translation>
    </message>
    <message>
        <source>The join code is eight letters and digits, such as 7KQ2-M9XD: ask the host for theirs.</source>
        <translation>Le code d&apos;accès a huit lettres et chiffres, comme 7KQ2-M9XD : demandez le sien à l&apos;hôte.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address or name.</source>
        <translation>Tapez l&apos;adresse ou le nom de l&apos;hôte.</translation>
    </message>
    <message>
        <source>Looking up %1…</source>
        <translation>Recherche de %1…</translation>
    </message>
    <message>
        <source>Cannot find the host %1: %2</source>
        <translation>Hôte %1 introuvable : %2</translation>
    </message>
    <message>
        <source>Cannot open a UDP socket: %1</source>
        <translation>Impossible d&apos;ouvrir un socket UDP : %1</translation>
    </message>
    <message>
        <source>Asking %1 to play…</source>
        <translation>Invitation de %1 à jouer…</translation>
    </message>
    <message>
        <source>theirs: protocol %1, model %2; ours: protocol %3, model %4</source>
        <translation>chez eux : protocole %1, modèle %2 ; chez nous : protocole %3, modèle %4</translation>
    </message>
    <message>
        <source>The other game is another version of Quabble (%1): both players need the same version.</source>
        <translation>L&apos;autre jeu est une autre version de Quabble (%1) : les deux joueurs ont besoin de la même version.</translation>
    </message>
    <message>
        <source>The two games built different matches from the host&apos;s arena: both players need the same version of Quabble.</source>
        <translation>Les deux jeux ont construit des parties différentes à partir de l&apos;arène de l&apos;hôte : les deux joueurs ont besoin de la même version de Quabble.</translation>
    </message>
    <message>
        <source>The host is already playing someone else.</source>
        <translation>L&apos;hôte joue déjà avec quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>No answer from %1 after 5 s: is the host waiting, the UDP port forwarded on their router and the join code right?</source>
        <translation>Pas de réponse de %1 après 5 s : l&apos;hôte attend-il, le port UDP est-il redirigé sur son routeur et le code d&apos;accès est-il juste ?</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtOnlineMatchDialog</name>
    <message>
        <source>Quabble online: %1 against %2</source>
        <translation>Quabble en ligne : %1 contre %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouges</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleus</translation>
    </message>
    <message>
        <source>Paused
P: play on (either side)</source>
        <translation>Pause
P : reprendre (l&apos;un ou l&apos;autre camp)</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>En attente de %1…</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>%1 left the match</source>
        <translation>%1 a quitté la partie</translation>
    </message>
    <message>
        <source>The two games differ at frame %1</source>
        <translation>Les deux jeux divergent à l&apos;image %1</translation>
    </message>
    <message>
        <source>Online with %1, round trip %2 ms</source>
        <translation>En ligne avec %1, aller-retour %2 ms</translation>
    </message>
    <message>
        <source> - a poor link</source>
        <translation> – liaison faible</translation>
    </message>
    <message>
        <source>The replay was not kept: %1</source>
        <translation>La rediffusion n&apos;a pas été gardée : %1</translation>
    </message>
    <message>
        <source>Save replay</source>
        <translation>Garder la rediffusion</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPlayersDialog</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>The computer plays red; click for a person</source>
        <translation>L&apos;ordinateur joue les rouges ; cliquez pour une personne</translation>
    </message>
    <message>
        <source>The computer plays blue; click for a person</source>
        <translation>L&apos;ordinateur joue les bleus ; cliquez pour une personne</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>A person plays red; click for the computer</source>
        <translation>Une personne joue les rouges ; cliquez pour l&apos;ordinateur</translation>
    </message>
    <message>
        <source>A person plays blue; click for the computer</source>
        <translation>Une personne joue les bleus ; cliquez pour l&apos;ordinateur</translation>
    </message>
    <message>
        <source>How well the computer plays: %1; click for the next level</source>
        <translation>Niveau de l&apos;ordinateur : %1 ; cliquez pour le niveau suivant</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtPressKeyDialog</name>
    <message>
        <source>Press the key for %1&apos;s %2</source>
        <extracomment>%1 is a player&apos;s name, %2 an action such as &quot;push&quot;.</extracomment>
        <translation>Appuyez sur la touche pour %2 (%1)</translation>
    </message>
    <message>
        <source>Key for %1&apos;s %2</source>
        <translation>Touche pour %2 (%1)</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplayDialog</name>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>This replay is damaged: it does not play to its recorded end.</source>
        <translation>Cette rediffusion est abîmée : elle ne va pas jusqu&apos;à sa fin enregistrée.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Replay: %1 against %2   %3 / %4   %5</source>
        <translation>Rediffusion : %1 contre %2   %3 / %4   %5</translation>
    </message>
</context>
<context>
    <name>tamo::qbbl::QtReplaysDialog</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>No replays yet: play a match first.</source>
        <translation>Pas encore de rediffusion : jouez d&apos;abord une partie.</translation>
    </message>
</context>
</TS>
