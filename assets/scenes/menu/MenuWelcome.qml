import QtQuick

Dialog {
    objectName: "welcomePanel"
    // It opens by itself a moment after the menu.
    unasked: true

    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 150; sprite: "logo"; color: "white"; Pop {} }
    Heading { width: parent.width; size: 38; term: "menu/welcome/title"; horizontalAlignment: Text.AlignHCenter }
    KeyPoint { sprite: "icon_home"; color: Theme.reflex; term: "menu/welcome/main" }
    KeyPoint { sprite: "icon_games"; color: Theme.precision; term: "menu/welcome/games" }
    KeyPoint { sprite: "icon_stats"; color: Theme.awareness; term: "menu/welcome/statistics" }
    Item { width: 1; height: 1 }
    Button { objectName: "closeWelcome"; mainAction: true; width: parent.width; term: "menu/welcome/close"; actionName: "closeWelcome" }
}
