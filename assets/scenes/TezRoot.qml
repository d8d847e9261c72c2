import QtQuick

Item {
    // The menu with its panels, and today's training. Both are hidden while a game is played.
    Slot { objectName: "mainRoot" }
    Slot { objectName: "trainingRoot" }
    Slot { objectName: "hostRoot" }
}
