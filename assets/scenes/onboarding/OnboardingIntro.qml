import QtQuick

// The first page: the six categories, and how a day's training goes.
Item {
    Card {
        anchors.fill: parent
        anchors.bottomMargin: lower.height + Theme.gap
        radius: 40

        Grid {
            anchors.centerIn: parent
            columns: 3
            rowSpacing: 24

            Repeater {
                model: Theme.categoryNames

                Column {
                    required property int index
                    required property string modelData

                    spacing: 6

                    CategoryIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 120; category: index; Pop { startScale: 0.6 } }
                    Heading { width: 180; height: 40; size: 23; term: "category/" + modelData; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }
    Column {
        id: lower
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 22

        Heading { width: parent.width; height: 120; size: Theme.titleSize; term: "onboarding/intro/title"; horizontalAlignment: Text.AlignHCenter }
        KeyPoint { sprite: "icon_games"; color: Theme.reflex; term: "onboarding/intro/daily" }
        KeyPoint { sprite: "icon_stats"; color: Theme.awareness; term: "onboarding/intro/adapts" }
        KeyPoint { sprite: "icon_user"; color: Theme.patience; term: "onboarding/intro/questions" }
    }
}
