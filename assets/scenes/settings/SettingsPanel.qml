import QtQuick

Panel {
    id: panel

    // The account is anonymous.
    property bool guest

    objectName: "settingsPanel"

    Header { id: header; term: "settings/title"; actionName: "closeSettings"; buttonName: "closeSettings" }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 12

        Card {
            width: parent.width
            height: 244
            radius: 36

            Surface {
                x: 24; y: 28; width: 96; height: 96
                radius: 48
                color: Theme.wash(Theme.precision)

                Icon { anchors.centerIn: parent; size: 52; sprite: "icon_user"; color: Theme.precision }
                Pop {}
            }
            Column {
                x: 140
                y: 76 - height / 2
                width: parent.width - x - 24

                Heading { objectName: "accountName"; width: parent.width; height: 44; elide: Text.ElideRight }
                Caption {
                    objectName: "accountDetail"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
            Row {
                x: 24
                y: 148
                spacing: 16

                Button {
                    objectName: "settingsSignUpButton"
                    width: 256; height: 72; size: Theme.bodySize
                    visible: panel.guest
                    term: "settings/signup"
                    actionName: "signUp"
                }
                Button {
                    objectName: "settingsLogInButton"
                    width: 256; height: 72; size: Theme.bodySize
                    visible: panel.guest
                    kind: Button.Secondary
                    term: "settings/login"
                    actionName: "logIn"
                }
                Button {
                    objectName: "settingsSignOutButton"
                    width: 528; height: 72; size: Theme.bodySize
                    visible: !panel.guest
                    kind: Button.Secondary
                    term: "settings/signout"
                    actionName: "signOut"
                }
            }
        }
        Item { width: 1; height: 2 }
        Toggle { objectName: "settingsSoundToggle"; sprite: "icon_sound"; actionName: "toggleSound" }
        Toggle { objectName: "settingsRemindersToggle"; sprite: "icon_bell"; actionName: "toggleReminders" }
        Toggle { objectName: "settingsColorblindToggle"; sprite: "icon_eye"; actionName: "toggleColorblind" }
        Toggle { objectName: "settingsEducatorToggle"; sprite: "icon_educator"; actionName: "toggleEducator" }
        Item { width: 1; height: 2 }
        LinkRow { sprite: "icon_help"; term: "settings/help"; actionName: "showHelp" }
        LinkRow { sprite: "icon_mail"; term: "settings/reportproblem"; actionName: "reportProblem"; external: true }
        LinkRow { sprite: "icon_info"; term: "settings/moreinfo"; actionName: "showMoreInfo" }
    }
}
