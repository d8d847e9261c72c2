import QtQuick

// One category with its three questions. Each yes makes one of the pieces smile.
Item {
    id: page

    property int category
    readonly property color color: Theme.categoryColors[category]
    readonly property string terms: "onboarding/" + Theme.categoryNames[category].toLowerCase()
    readonly property var shapes: [["Circle", "Star", "Hexagon"], ["Diamond", "Heart", "Circle"], ["Square", "Hexagon", "Clover"],
                                   ["Heart", "Circle", "Square"], ["Hexagon", "Diamond", "Star"], ["Clover", "Square", "Heart"]][category]

    function neighbour(step: int): color {
        return Theme.categoryColors[(category + step) % Theme.categoryColors.length]
    }

    Surface {
        anchors.fill: parent
        anchors.bottomMargin: lower.height
        radius: 40
        color: Theme.wash(page.color)

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: words.y / 2 + 14

            Surface { anchors.centerIn: parent; width: 204; height: 204; radius: 102; color: Theme.card }
            CategoryIcon { anchors.centerIn: parent; size: 168; category: page.category; Pop {} }
            Buddy { centerX: -186; centerY: -44; size: 96; rotation: -12; shape: page.shapes[0]; face: first.checked ? 1 : 0; color: page.neighbour(2) }
            Buddy { centerX: 188; centerY: -30; size: 112; rotation: 12; shape: page.shapes[1]; face: second.checked ? 2 : 0; color: page.neighbour(4) }
            Buddy { centerX: -156; centerY: 70; size: 72; rotation: 10; shape: page.shapes[2]; face: third.checked ? 3 : 0; color: page.neighbour(5) }
            Buddy { centerX: 146; centerY: 76; size: 30; rotation: 20; shape: "Cross"; color: page.color }
            Buddy { centerX: 230; centerY: 62; size: 18; color: page.neighbour(1) }
            Buddy { centerX: -236; centerY: 40; size: 24; rotation: -18; shape: "Triangle"; color: page.color }
        }
        Column {
            id: words
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            x: 24
            width: parent.width - 48

            Heading {
                objectName: "categoryName"
                width: parent.width
                height: 62
                size: Theme.titleSize
                term: "category/" + Theme.categoryNames[page.category]
                horizontalAlignment: Text.AlignHCenter
            }
            Label { width: parent.width; height: 44; size: 24; term: page.terms + "/lead"; horizontalAlignment: Text.AlignHCenter }
        }
    }
    Column {
        id: lower
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 14

        Heading { width: parent.width; height: 76; topPadding: 20; size: 28; term: "onboarding/prompt"; horizontalAlignment: Text.AlignHCenter }
        QuestionCard { id: first; objectName: "question0"; width: parent.width; color: page.color; term: page.terms + "/question1"; actionName: "answer"; argument: 0 }
        QuestionCard { id: second; objectName: "question1"; width: parent.width; color: page.color; term: page.terms + "/question2"; actionName: "answer"; argument: 1 }
        QuestionCard { id: third; objectName: "question2"; width: parent.width; color: page.color; term: page.terms + "/question3"; actionName: "answer"; argument: 2 }
    }
}
