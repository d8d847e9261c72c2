import QtQuick

Panel {
    objectName: "onboardingSignUp"

    BackButton {}
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (lower.y + 80) / 2

        Surface { anchors.centerIn: parent; width: 340; height: 340; radius: 170; color: Theme.wash(Theme.reasoning) }
        Surface {
            anchors.centerIn: parent
            width: 232
            height: 232
            radius: 116
            color: Theme.reasoning

            Icon { anchors.centerIn: parent; size: 132; sprite: "icon_trophy"; color: Theme.inverse }
            Pop {}
        }
        Buddy { centerX: -196; centerY: 84; size: 120; rotation: -10; face: 2; color: Theme.adaptability }
        Buddy { centerX: 194; centerY: 92; size: 116; rotation: 12; shape: "Hexagon"; face: 1; color: Theme.awareness }
        Buddy { centerX: 176; centerY: -112; size: 96; rotation: 16; shape: "Heart"; face: 3; color: Theme.reflex }
        Buddy { centerX: -172; centerY: -92; size: 80; rotation: -14; shape: "Square"; face: 1; color: Theme.precision }
        Buddy { centerX: 40; centerY: -178; size: 40; rotation: 14; shape: "Star"; color: Theme.patience }
        Buddy { centerX: 256; centerY: -16; size: 26; rotation: 20; shape: "Cross"; color: Theme.precision }
        Buddy { centerX: -256; centerY: -18; size: 22; shape: "Diamond"; color: Theme.reflex }
        Buddy { centerX: -64; centerY: 176; size: 20; color: Theme.patience }
    }
    Column {
        id: lower
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Heading { width: parent.width; height: 64; size: Theme.titleSize; term: "onboarding/signup/title"; horizontalAlignment: Text.AlignHCenter }
        Label { width: parent.width; bottomPadding: 24; color: Theme.softText; term: "onboarding/signup/lead"; horizontalAlignment: Text.AlignHCenter }
        Button { objectName: "email"; mainAction: true; width: parent.width; sprite: "icon_mail"; term: "onboarding/signup/email"; actionName: "showRegister" }
        FacebookButton { actionName: "facebookSignUp" }
        Button { objectName: "later"; width: parent.width; kind: Button.Secondary; term: "onboarding/signup/later"; actionName: "anonymousSignUp" }
        Button { objectName: "logIn"; width: parent.width; kind: Button.Quiet; term: "account/haveaccount"; actionName: "showLogIn" }
        LegalLinks { width: parent.width }
    }
}
