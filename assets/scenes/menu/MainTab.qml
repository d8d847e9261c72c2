import QtQuick

Item {
    id: tab

    property alias streak: week.streak
    property alias weekday: week.weekday
    property alias gamesPlayed: training.gamesPlayed

    objectName: "mainTab"

    TabTitle {
        objectName: "helloText"
        y: 20
        width: buttons.x - x - 16
        height: 80
        minimumPixelSize: 24
        elide: Text.ElideRight
    }
    Row {
        id: buttons
        x: parent.width - width - Theme.margin
        y: (Theme.headerHeight - height) / 2
        spacing: 10

        IconButton {
            objectName: "showNews"
            implicitWidth: 64
            sprite: "icon_news"
            term: "news/title"
            actionName: "showNews"
        }
        IconButton {
            objectName: "showHelp"
            implicitWidth: 64
            sprite: "icon_help"
            term: "settings/help"
            actionName: "showHelp"
        }
        IconButton {
            objectName: "showSettings"
            implicitWidth: 64
            sprite: "icon_settings"
            term: "settings/title"
            actionName: "showSettings"
        }
    }
    Column {
        x: Theme.margin
        y: Theme.headerHeight
        width: parent.width - 2 * Theme.margin
        spacing: 16

        WeekCard { id: week; width: parent.width }
        TrainingCard {
            id: training
            width: parent.width
            height: Math.min(840, tab.height - Theme.headerHeight - week.height - colourWord.height - 52)
        }
        ColourWordCard { id: colourWord; width: parent.width }
    }
}
