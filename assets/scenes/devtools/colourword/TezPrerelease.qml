import QtQuick

// The colour-word game as an app of its own.
Item {
    id: shell

    property bool showsStatistics

    component Sheet: Panel {
        property bool isVisible

        visible: isVisible
    }
    component Link: Button {
        width: parent.width
        kind: Button.Secondary
        size: Theme.bodySize
        actionName: objectName
        term: "prerelease/" + objectName
    }

    Panel {
        objectName: "mainPanel"
        visible: !game.isVisible

        Header {
            id: header
            term: "menu/colourword/title"
            sprite: "icon_settings"
            actionName: "showSettings"
            buttonName: "showSettings"

            IconButton { objectName: "showHelp"; sprite: "icon_help"; term: "host/howtoplay"; actionName: "showHelp" }
        }
        Column {
            objectName: "playPanel"
            anchors.centerIn: parent
            visible: !shell.showsStatistics
            width: parent.width - 4 * Theme.margin
            spacing: 56

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 240; sprite: "logo"; color: "white" }
            Label { width: parent.width; term: "colourword/hint"; horizontalAlignment: Text.AlignHCenter }
            Button { objectName: "play"; width: parent.width; sprite: "icon_play"; term: "host/play"; actionName: "play" }
        }
        Flow {
            objectName: "statisticsPanel"
            anchors.centerIn: parent
            visible: shell.showsStatistics
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            StatTile { term: "prerelease/totalgames"; valueName: "totalGames" }
            StatTile { term: "prerelease/totalperfect"; valueName: "totalPerfect" }
            StatTile { width: parent.width; term: "prerelease/totaltime"; valueName: "totalTime" }
            StatTile { term: "prerelease/averagetime"; valueName: "averageTime"; text: "–" }
            StatTile { term: "prerelease/averageguesses"; valueName: "averageGuesses"; text: "–" }
        }
        Surface {
            x: Theme.margin
            y: parent.height - height - Theme.margin
            width: parent.width - 2 * Theme.margin
            height: Theme.controlHeight
            radius: height / 2
            color: Theme.well

            SegmentButton {
                objectName: "showPlay"
                x: 6
                selected: !shell.showsStatistics
                term: "host/play"
                actionName: "showPlay"
            }
            SegmentButton {
                objectName: "showStatistics"
                x: parent.width / 2
                selected: shell.showsStatistics
                term: "menu/tab/statistics"
                actionName: "showStatistics"
            }
        }
    }

    // It has no ground: the board is part of the world beneath it.
    Item {
        id: game

        property bool isVisible
        property bool showsButtons

        objectName: "gamePanel"
        anchors.fill: parent
        visible: isVisible

        Header { visible: game.showsButtons; term: "menu/colourword/title"; actionName: "quitGame"; buttonName: "quitGame" }
        Stage { objectName: "stage"; anchors { fill: parent; margins: 16; topMargin: 128; bottomMargin: 160 } }
        MainButton {
            id: reset
            objectName: "resetGame"
            visible: game.showsButtons
            kind: Button.Secondary
            sprite: "icon_restart"
            term: "colourword/reset/button"
            actionName: "resetGame"
        }
        Label {
            anchors.fill: reset
            visible: !game.showsButtons
            term: "prerelease/solved"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Sheet {
        objectName: "settingsPanel"

        Header { term: "prerelease/settings"; actionName: "closeSettings"; buttonName: "closeSettings" }
        Column {
            x: Theme.margin
            y: Theme.headerHeight + 8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Toggle { objectName: "sound"; sprite: "icon_sound"; term: "prerelease/sound"; actionName: "toggleSound" }
            Link { objectName: "rate"; sprite: "icon_star" }
            Link { objectName: "newsletter"; sprite: "icon_mail" }
            Link { objectName: "twitter"; sprite: "icon_link" }
            Link { objectName: "facebook"; sprite: "icon_link" }
        }
    }

    Sheet {
        objectName: "helpPanel"

        property alias page: dots.page

        Heading {
            width: parent.width
            height: Theme.headerHeight
            term: "host/howtoplay"
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 820
            clip: true

            Row {
                objectName: "helpSubPanel"

                Repeater {
                    objectName: "helpPages"

                    Item {
                        id: page

                        required property var row

                        width: 640
                        height: 820

                        Card {
                            x: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            height: 520
                            radius: 40

                            Picture { anchors.fill: parent; anchors.margins: 16; drawing: page.row.picture }
                        }
                        Label {
                            anchors { fill: parent; margins: 44; topMargin: 556; bottomMargin: 24 }
                            size: Theme.headingSize
                            text: page.row.sentence ?? ""
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                        }
                    }
                }
            }
        }
        PageDots {
            id: dots
            anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: 36 }
            page: 1
            pageCount: 5
        }
        MainButton { id: next; objectName: "nextHelp"; visible: dots.page < dots.pageCount; term: "host/next"; actionName: "nextHelp" }
        MainButton { objectName: "closeHelp"; visible: dots.page === dots.pageCount; term: "controls/close"; actionName: "closeHelp" }
    }
}
