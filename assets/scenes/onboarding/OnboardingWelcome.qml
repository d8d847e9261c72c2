import QtQuick

Panel {
    objectName: "onboardingWelcome"

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: lower.y / 2 + 16

        Surface { anchors.centerIn: parent; width: 460; height: 460; radius: 230; color: Theme.wash(Theme.reasoning) }
        Surface {
            anchors.centerIn: parent
            width: 280
            height: 280
            radius: 140
            color: Theme.card

            Icon { anchors.centerIn: parent; size: 204; sprite: "logo"; color: "white" }
            Pop {}
        }
        Buddy { centerX: -128; centerY: -192; size: 124; rotation: -12; shape: "Hexagon"; face: 1; color: Theme.awareness }
        Buddy { centerX: 136; centerY: -180; size: 132; rotation: 14; shape: "Heart"; face: 2; color: Theme.reflex }
        Buddy { centerX: 230; centerY: 22; size: 108; rotation: 12; shape: "Square"; face: 3; color: Theme.patience }
        Buddy { centerX: 108; centerY: 200; size: 148; rotation: -10; shape: "Star"; face: 1; color: Theme.reasoning }
        Buddy { centerX: -136; centerY: 186; size: 116; rotation: 8; face: 2; color: Theme.adaptability }
        Buddy { centerX: -228; centerY: -4; size: 124; rotation: -8; shape: "Clover"; face: 3; color: Theme.precision }
        Buddy { centerX: 8; centerY: -262; size: 32; rotation: 18; shape: "Triangle"; color: Theme.adaptability }
        Buddy { centerX: 256; centerY: -128; size: 30; rotation: 20; shape: "Cross"; color: Theme.precision }
        Buddy { centerX: 246; centerY: 168; size: 20; color: Theme.awareness }
        Buddy { centerX: -22; centerY: 264; size: 26; shape: "Diamond"; color: Theme.reflex }
        Buddy { centerX: -254; centerY: 136; size: 32; rotation: -16; shape: "Moon"; color: Theme.patience }
        Buddy { centerX: -248; centerY: -152; size: 20; color: Theme.reasoning }
    }

    Column {
        id: lower
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Heading { width: parent.width; text: "Tezmind"; size: 80; horizontalAlignment: Text.AlignHCenter }
        Label {
            width: parent.width
            bottomPadding: 32
            size: 30
            color: Theme.softText
            term: "onboarding/welcome/tagline"
            horizontalAlignment: Text.AlignHCenter
        }
        Button { objectName: "start"; mainAction: true; width: parent.width; term: "onboarding/welcome/start"; actionName: "start" }
        Button { objectName: "logIn"; width: parent.width; kind: Button.Secondary; size: Theme.bodySize; term: "account/haveaccount"; actionName: "showLogIn" }
        LegalLinks { width: parent.width }
    }
    Caption { objectName: "version"; anchors.right: parent.right; anchors.rightMargin: Theme.margin; y: 20; size: 18; color: Theme.faint }
}
