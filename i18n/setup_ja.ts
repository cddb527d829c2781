<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>KeyRules</name>
    <message>
        <source>The adapter&apos;s password may use only the letters A–Z and a–z, digits, spaces and the symbols of an English keyboard (no accented letters, no € and no characters of other scripts).</source>
        <translation>アダプターのパスワードに使えるのは、半角の英字（A～Z、a～z）、数字、スペース、英語キーボードの記号だけです（アクセント付きの文字、€、全角文字、日本語などは使えません）。</translation>
    </message>
    <message>
        <source>The adapter&apos;s password must have 1 to %1 characters.</source>
        <translation>アダプターのパスワードは1～%1文字にしてください。</translation>
    </message>
</context>
<context>
    <name>TFormChangePW</name>
    <message>
        <source>New adapter password</source>
        <translation>アダプターの新しいパスワード</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that saves the new password</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Two adapters answered. The wizard sets up the one with the MAC address %1; %2 stays as it is. To set up the other one instead, switch this one off and start the wizard again.</source>
        <translation>2台のアダプターが応答しました。ウィザードは MAC アドレス %1 のアダプターを設定し、%2 のアダプターはそのままにします。もう一方を設定するには、このアダプターの電源を切ってから、ウィザードをもう一度起動してください。</translation>
    </message>
    <message>
        <source>Adapter Setup</source>
        <comment>the window&apos;s title: the menu entry&apos;s name</comment>
        <translation>アダプターのセットアップ</translation>
    </message>
    <message>
        <source>No web browser was found to open the user guide. You can open it yourself in a browser: %1</source>
        <translation>ユーザーガイドを開く Web ブラウザーが見つかりませんでした。次のファイルを Web ブラウザーで開いてください：%1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Register Online</source>
        <translation>オンライン登録</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>TFormMsgWPS</name>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Press the button on your Gaming Adapter.</source>
        <translation>アダプターのボタンを押してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TFormPassword</name>
    <message>
        <source>Adapter password</source>
        <translation>アダプターのパスワード</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that logs in with the password</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormProgress</name>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Less than 10 seconds left</source>
        <translation>残り10秒未満</translation>
    </message>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <translation>
            <numerusform>残り約%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>About 1 minute left</source>
        <translation>残り約1分</translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>残り約%n分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSelSecurity</name>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Up to 16 characters</source>
        <translation>16文字まで</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP キー</translation>
    </message>
    <message>
        <source>5 or 13 characters, or 10 or 26 hex digits</source>
        <translation>5文字か13文字、または16進数10桁か26桁</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>8 to 63 characters, or 64 hexadecimal digits</source>
        <translation>8～63文字、または16進数64桁</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>ネットワークキー</translation>
    </message>
</context>
<context>
    <name>TFormSetOther</name>
    <message>
        <source>Do you want to configure another device?</source>
        <translation>別の機器を設定しますか？</translation>
    </message>
    <message>
        <source>If you want to configure another device, please connect the device to your computer.</source>
        <translation>別の機器を設定する場合は、その機器をコンピューターに接続します。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>TFormUDPConsole</name>
    <message>
        <source>Protocol console</source>
        <translation>プロトコルコンソール</translation>
    </message>
    <message>
        <source>Protocol trace</source>
        <translation>プロトコルトレース</translation>
    </message>
</context>
<context>
    <name>TFormWEPLevel</name>
    <message>
        <source>WEP key length</source>
        <translation>WEP キーの長さ</translation>
    </message>
    <message>
        <source>Select the level of WEP encryption:</source>
        <translation>WEP 暗号化の強度を選んでください。</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64ビット</translation>
    </message>
    <message>
        <source>128-bit</source>
        <translation>128ビット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormWarning</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>Open network</source>
        <translation>オープンネットワーク</translation>
    </message>
    <message>
        <source>This network has no security.</source>
        <translation>セキュリティ未設定のネットワーク</translation>
    </message>
    <message>
        <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
        <translation>近くにいる誰もが利用でき、送信内容を見られてしまうおそれがあります。それでも接続しますか？</translation>
    </message>
    <message>
        <source>Adapter not found</source>
        <translation>アダプター未検出</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter.</source>
        <translation>アダプターに接続できません。</translation>
    </message>
    <message>
        <source>Is the adapter switched on?</source>
        <translation>アダプターの電源はオンですか？</translation>
    </message>
    <message>
        <source>Is the cable plugged in at both ends?</source>
        <translation>ケーブルの両端を接続しましたか？</translation>
    </message>
    <message>
        <source>Is your computer on the same network?</source>
        <translation>コンピューターは同じネットワークにありますか？</translation>
    </message>
    <message>
        <source>Click Continue to try again.</source>
        <translation>［続行］で再試行します。</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>The adapter did not accept the password.</source>
        <translation>アダプターがパスワードを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
        <translation>パスワードを確認して、もう一度入力してください（大文字と小文字は区別されます）。忘れた場合は、ユーザーガイドの説明に従ってアダプターを工場出荷時の設定に戻してください。</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
        <translation>ウィザードからアダプターに接続できません。電源とケーブルを確認して［続行］をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>TFrameAPBasicSet</name>
    <message>
        <source>Device name</source>
        <translation>機器名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
</context>
<context>
    <name>TFrameAPDevList</name>
    <message>
        <source>Adapters found</source>
        <translation>見つかったアダプター</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再検索</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>アダプターを再検索する</translation>
    </message>
</context>
<context>
    <name>TFrameAPInst</name>
    <message>
        <source>Show the set-up steps again</source>
        <translation>設定手順をもう一度表示する</translation>
    </message>
    <message>
        <source>How to set up the adapter as an access point</source>
        <translation>アダプターをアクセスポイントとして設定する方法</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>手順を確認</translation>
    </message>
</context>
<context>
    <name>TFrameAPWPAPSKA</name>
    <message>
        <source>Encryption</source>
        <translation>暗号化方式</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>TFrameAPWirelessA</name>
    <message>
        <source>Network name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Show network name</source>
        <translation>ネットワーク名を公開する</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
</context>
<context>
    <name>TFrameConnectMethod</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS を使う</translation>
    </message>
    <message>
        <source>The adapter gets the network settings from the router</source>
        <translation>アダプターがルーターからネットワーク設定を受け取ります</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>WPS を使わない</translation>
    </message>
    <message>
        <source>Choose the network from a list</source>
        <translation>一覧からネットワークを選ぶ</translation>
    </message>
    <message>
        <source>How do you want to connect?</source>
        <translation>接続方法を選んでください</translation>
    </message>
</context>
<context>
    <name>TFrameFinish</name>
    <message>
        <source>The adapter is set up</source>
        <translation>アダプターの設定が完了しました</translation>
    </message>
</context>
<context>
    <name>TFrameHProfSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>ネットワーク名（SSID）</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
</context>
<context>
    <name>TFrameInstLast</name>
    <message>
        <source>Connect the adapter to the console</source>
        <translation>アダプターをゲーム機に接続する</translation>
    </message>
</context>
<context>
    <name>TFrameInstruction</name>
    <message>
        <source>Show the connection steps again</source>
        <translation>接続手順をもう一度表示する</translation>
    </message>
    <message>
        <source>How to connect the adapter</source>
        <translation>アダプターの接続方法</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>手順を確認</translation>
    </message>
</context>
<context>
    <name>TFrameInternet</name>
    <message>
        <source>Get an address automatically (DHCP)</source>
        <translation>アドレスを自動で取得する（DHCP）</translation>
    </message>
    <message>
        <source>Use a fixed address</source>
        <translation>固定アドレスを使う</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>デフォルトゲートウェイ</translation>
    </message>
</context>
<context>
    <name>TFrameLicense</name>
    <message>
        <source>I accept the terms of the license agreement</source>
        <translation>使用許諾契約の条項に同意します</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>The English license is the binding one; the translation is for your information.</source>
        <translation>正式な契約は英語版です。日本語訳は参考用です。</translation>
    </message>
    <message>
        <source>Show the translation</source>
        <translation>日本語訳を表示</translation>
    </message>
    <message>
        <source>Show the English license</source>
        <translation>英語版の使用許諾契約を表示</translation>
    </message>
</context>
<context>
    <name>TFrameLinkStatus</name>
    <message>
        <source>The adapter is connected</source>
        <translation>アダプターは接続されています</translation>
    </message>
    <message>
        <source>WPS PIN setup did not finish</source>
        <translation>WPS PIN 設定が完了しませんでした</translation>
    </message>
    <message>
        <source>WPS push-button setup did not finish</source>
        <translation>WPS プッシュボタン設定が完了しませんでした</translation>
    </message>
    <message>
        <source>The network did not let the adapter in</source>
        <translation>ネットワークがアダプターの接続を拒否しました</translation>
    </message>
    <message>
        <source>The adapter is not connected</source>
        <translation>アダプターは接続されていません</translation>
    </message>
    <message>
        <source>%1 of %2 bars</source>
        <translation>%2本中%1本</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>信号強度</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>接続品質</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>the joined network&apos;s name in quotes</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>TFrameNewPw</name>
    <message>
        <source>New password</source>
        <translation>新パスワード</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認入力</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>このコンピューターにパスワードを保存する</translation>
    </message>
</context>
<context>
    <name>TFramePSK</name>
    <message>
        <source>Network password</source>
        <translation>ネットワークのパスワード</translation>
    </message>
</context>
<context>
    <name>TFrameRadioChoice</name>
    <message>
        <source>Access point</source>
        <translation>アクセスポイント</translation>
    </message>
    <message>
        <source>Gaming adapter</source>
        <translation>ゲーミングアダプター</translation>
    </message>
    <message>
        <source>Head-to-head</source>
        <translation>直接対戦</translation>
    </message>
    <message>
        <source>Console to internet</source>
        <translation>ゲーム機をインターネットに接続</translation>
    </message>
    <message>
        <source>Create the settings for both adapters</source>
        <translation>両方のアダプターの設定を作成する</translation>
    </message>
    <message>
        <source>Take the settings from the other adapter</source>
        <translation>もう一方のアダプターの設定を使う</translation>
    </message>
    <message>
        <source>Enter the settings by hand</source>
        <translation>設定を手動で入力する</translation>
    </message>
</context>
<context>
    <name>TFrameSPSelectWPS</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS を使う</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>WPS を使わない</translation>
    </message>
    <message>
        <source>Enter the network&apos;s security by hand</source>
        <translation>ネットワークのセキュリティを手動で入力する</translation>
    </message>
</context>
<context>
    <name>TFrameSPWPAPSK</name>
    <message>
        <source>Encryption</source>
        <translation>暗号化方式</translation>
    </message>
</context>
<context>
    <name>TFrameSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>ネットワーク名（SSID）</translation>
    </message>
</context>
<context>
    <name>TFrameSecurity</name>
    <message>
        <source>WPA or WPA2 Personal</source>
        <translation>WPA/WPA2 パーソナル</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>セキュリティなし</translation>
    </message>
</context>
<context>
    <name>TFrameWEP</name>
    <message>
        <source>Key number</source>
        <translation>キー番号</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証方式</translation>
    </message>
</context>
<context>
    <name>TFrameWEPEntry</name>
    <message>
        <source>Key length</source>
        <translation>キーの長さ</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP キー</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>WEP キー %1</translation>
    </message>
</context>
<context>
    <name>TFrameWNList</name>
    <message>
        <source>Searching...</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>Wireless networks</source>
        <translation>無線ネットワーク</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再検索</translation>
    </message>
    <message>
        <source>Look for wireless networks again</source>
        <translation>無線ネットワークを再検索する</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connect to the selected network</source>
        <translation>選択したネットワークに接続する</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Sort by network name</source>
        <translation>ネットワーク名で並べ替え</translation>
    </message>
    <message>
        <source>Sort by band</source>
        <translation>帯域で並べ替え</translation>
    </message>
    <message>
        <source>Sort by channel</source>
        <translation>チャンネルで並べ替え</translation>
    </message>
    <message>
        <source>Sort by signal</source>
        <translation>信号で並べ替え</translation>
    </message>
    <message>
        <source>Sort by security</source>
        <translation>セキュリティで並べ替え</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>signal strength in the survey list</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TFrameWPSMethod</name>
    <message>
        <source>Push button</source>
        <translation>プッシュボタン</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>ルーターの WPS ボタンを押します</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Type the adapter&apos;s PIN into your router&apos;s settings</source>
        <translation>ルーターの設定ページにアダプターの PIN を入力します</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPBC</name>
    <message>
        <source>Help</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>ユーザーガイドを開く</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>ルーターの WPS ボタンを押してください</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPIN</name>
    <message>
        <source>Adapter PIN</source>
        <translation>アダプター PIN</translation>
    </message>
    <message>
        <source>Enter the adapter&apos;s PIN in your router</source>
        <translation>ルーターにアダプターの PIN を入力してください</translation>
    </message>
</context>
<context>
    <name>TFrameWPSProgress</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Connecting with WPS</source>
        <translation>WPS で接続しています</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1パーセント</translation>
    </message>
</context>
<context>
    <name>TFrameWelcome</name>
    <message>
        <source>Start setting up the adapter</source>
        <translation>アダプターのセットアップを開始する</translation>
    </message>
    <message>
        <source>Welcome to the adapter&apos;s Setup Wizard</source>
        <translation>アダプターのセットアップウィザードへようこそ</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>セットアップ開始</translation>
    </message>
</context>
</TS>
