import QtQuick

// Today's six games in the order of play, and the way in.
Card {
    id: card

    property int gamesPlayed

    radius: 36

    Heading { x: 28; y: 20; width: count.x - x - 12; height: 52; term: "host/todaystraining" }
    Surface {
        id: count
        x: parent.width - width - 24
        y: 26
        width: 84
        height: 42
        radius: 21
        color: card.gamesPlayed === 6 ? Theme.wash(Theme.good) : Theme.ground

        Heading { objectName: "gamesPlayed"; anchors.centerIn: parent; size: 22; text: card.gamesPlayed + " / 6" }
    }
    Column {
        id: games
        anchors { fill: parent; margins: 14; topMargin: 82; bottomMargin: start.height + 38 }

        Repeater {
            objectName: "todaysGames"

            Item {
                id: game

                required property var row
                required property int index
                readonly property bool played: index < card.gamesPlayed
                readonly property bool next: index === card.gamesPlayed

                width: games.width
                height: (card.height - 82 - start.height - 38) / 6

                Surface {
                    anchors.fill: parent
                    visible: game.next
                    radius: 24
                    color: Theme.wash(Theme.categoryColors[game.row.category])
                }
                CategoryIcon {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    size: 54
                    category: game.row.category
                }
                Heading {
                    objectName: "todaysGameName"
                    x: 86
                    y: parent.height / 2 - 29
                    width: parent.width - x - 130
                    height: 34
                    size: 25
                    text: game.row.name
                }
                Caption {
                    x: 86
                    y: parent.height / 2 + 3
                    size: 19
                    term: "category/" + Theme.categoryNames[game.row.category]
                }
                Heading {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.rightMargin: game.played ? 60 : 20
                    size: game.played ? 24 : 19
                    text: game.next ? App.text("training/today/next") : game.row.score
                }
                Mark {
                    objectName: "playedMark"
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    visible: game.played
                    size: 34
                }
            }
        }
    }
    Button {
        id: start
        objectName: "startButton"
        mainAction: true
        x: 24
        y: parent.height - height - 24
        width: parent.width - 48
        color: Theme.gold
        textColor: Theme.goldText
        sprite: card.gamesPlayed === 6 ? "icon_star" : "icon_play"
        actionName: "showTraining"
    }
}
