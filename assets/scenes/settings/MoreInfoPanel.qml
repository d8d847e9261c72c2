import QtQuick

Panel {
    objectName: "moreInfoPanel"

    Header {
        id: header
        sprite: "icon_back"
        term: "settings/moreinfo"
        actionName: "closeMoreInfo"
        buttonName: "closeMoreInfo"
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: header.height
        spacing: 12

        Column {
            width: parent.width
            topPadding: 24
            bottomPadding: 32
            spacing: 8

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 168
                sprite: "logo"
                color: "white"
                Pop {}
            }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: Theme.titleSize; text: "Tezmind" }
            Caption { objectName: "version"; anchors.horizontalCenter: parent.horizontalCenter }
        }
        LinkRow { sprite: "icon_star_outline"; term: "about/rate"; actionName: "rate"; external: true }
        LinkRow { sprite: "icon_mail"; term: "popup/button/sendfeedback"; actionName: "sendFeedback"; external: true }
        LinkRow { sprite: "icon_games"; term: "about/moreapps"; actionName: "moreApps"; external: true }
        LinkRow { sprite: "lock"; term: "onboarding/privacy"; actionName: "showPrivacyPolicy" }
        LinkRow { sprite: "icon_news"; term: "onboarding/terms"; actionName: "showTermsOfService" }
        LinkRow { sprite: "icon_heart_outline"; term: "about/credits"; actionName: "showCredits" }
    }
}
