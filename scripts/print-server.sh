# A CUPS print server of the checks' own, sourced by the print checks: its configuration, spool,
# logs and socket live in a folder of its own, so that it runs beside (or without) the machine's
# print server and never touches its queues. Its queues are cups-pdf queues that write each job
# as a PDF file into a folder of the server's.
#   start_print_server DIR   starts cupsd in DIR and exports CUPS_SERVER (its socket)
#   add_pdf_queue NAME       a cups-pdf queue whose PDFs go to DIR/pdf/NAME
#   stop_print_server        ends the server and removes the queues' cups-pdf settings
# cups-pdf reads the settings of a queue whose device is cups-pdf:/NAME from
# /etc/cups/cups-pdf-NAME.conf only, so each queue gets such a file under a name of this run's
# own, so that no other print server's queue is touched.

print_server_dir=""
print_server_pid=""
print_server_confs=()

start_print_server() {
    print_server_dir="$1"
    local dir="$1"
    mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,pdf}
    # cupsd runs the filters as the user lp, which must reach the spool through these folders.
    chmod 755 "$dir" "$dir"/etc "$dir"/cache "$dir"/state "$dir"/log
    chmod 1777 "$dir"/pdf "$dir"/spool/tmp
    cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
Sandboxing Relaxed
EOF
    cat >"$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    print_server_pid=$!
    export CUPS_SERVER="$dir/cups.sock"
    local _
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && return 0
        sleep 0.1
    done
    echo "the print server did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2
    return 1
}

add_pdf_queue() {
    local name="$1" out="$print_server_dir/pdf/$1"
    local device="obrix-check-$$-$name"
    local conf="/etc/cups/cups-pdf-$device.conf"
    mkdir -p "$out"
    chmod 1777 "$out"
    # Output as PDF 1.4 under the job's title, for every user (anonymous ones too).
    cat >"$conf" <<EOF
Out $out
AnonDirName $out
Spool $print_server_dir/spool/cups-pdf
UserUMask 0000
Grp root
Log $print_server_dir/log
LogType 3
EOF
    print_server_confs+=("$conf")
    # (lpadmin warns that printer drivers are deprecated; cups-pdf has no other form.)
    # The PDF a program sends becomes PostScript for cups-pdf through pdftocairo, which keeps
    # the text readable in the PDF written at the end (Debian's default loses it).
    lpadmin -p "$name" -E -v "cups-pdf:/$device" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null
}

# The PDF files a queue has written so far, oldest first.
queue_pdfs() { ls -tr "$print_server_dir/pdf/$1"/*.pdf 2>/dev/null || true; }
queue_pdf_count() { queue_pdfs "$1" | grep -c . || true; }

stop_print_server() {
    [ -n "$print_server_pid" ] && kill "$print_server_pid" 2>/dev/null && wait "$print_server_pid" 2>/dev/null
    print_server_pid=""
    local conf
    for conf in "${print_server_confs[@]}"; do rm -f "$conf"; done
    print_server_confs=()
}
